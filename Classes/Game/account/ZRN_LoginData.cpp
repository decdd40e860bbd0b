/*
 * Fills a static string from the SDK object on first use; an empty answer is asked for again.
 */
#include "account/ZRN_LoginData.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"

std::string ZRN_LoginData::s_strVersion;

std::string ZRN_LoginData::getVirsion() const
{
    if (s_strVersion.empty())
        s_strVersion = ZRN_SdkManager::getSdkInstance()->getVersion();
    return s_strVersion;
}

/*
 * Creates the channel's SDK object on first use and keeps the login session pointed at the same
 * object whenever it is set or replaced.
 */
#include "account/ZRN_SdkManager.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_AndroidSdkMi.h"
#include "account/ZRN_AndroidSdkTESSARIN.h"
#include "framework/net/ZRN_LoginSession.h"
#include "jni/JniHelper.h"

#include <optional>

ZRN_UnitySdk* ZRN_SdkManager::m_pSdkInstance = nullptr;

ZRN_UnitySdk* ZRN_SdkManager::getSdkInstance()
{
    if (m_pSdkInstance == nullptr)
    {
        // The pointer is still null while createInstance() runs, so initialize() must not call
        // getSdkInstance(), which would create a second object.
        m_pSdkInstance = createInstance();
        ZRN_LoginSession::install(m_pSdkInstance);
    }
    return m_pSdkInstance;
}

bool ZRN_SdkManager::hasSdkInstance()
{
    return m_pSdkInstance != nullptr;
}

void ZRN_SdkManager::destroyInstance()
{
    setSdkInstance(nullptr);
}

void ZRN_SdkManager::setSdkInstance(ZRN_UnitySdk* sdk)
{
    // Retaining first keeps the object alive when the current one is passed in again; the old one
    // is released only after the session has the new one.
    if (sdk != nullptr)
        sdk->retain();
    ZRN_UnitySdk* old = m_pSdkInstance;
    m_pSdkInstance = sdk;
    ZRN_LoginSession::install(sdk);
    if (old != nullptr)
        old->release();
}

ZRN_UnitySdk* ZRN_SdkManager::createInstance()
{
    // A failed call is stored as 0, which selects ZRN_AndroidSdkMain, and isn't retried.
    static std::optional<int> s_nChannel;
    if (!s_nChannel)
        s_nChannel = engine::JniHelper::callStaticIntMethod(
                         std::string(ZRN_AndroidSdkProxy::m_szPackageName) + "Util", "getSrcType")
                         .value_or(0);
    ZRN_UnitySdk* sdk = createChannelSdk(*s_nChannel);
    sdk->initialize(nullptr);
    return sdk;
}

ZRN_UnitySdk* ZRN_SdkManager::createChannelSdk(int channel)
{
    switch (channel)
    {
    case 9:
        return new ZRN_AndroidSdkMi();
    case 3:
    case 6:
    case 16:
    case 22:
    case 57:
    case 99:
        return new ZRN_AndroidSdkTESSARIN();
    default:
        return new ZRN_AndroidSdkMain();
    }
}

/*
 * Starts crash reporting through a static Java method.
 */
#include "framework/app/ZRN_CrashReporter.h"

#include "account/ZRN_AndroidSdkProxy.h"

#include "jni/JniHelper.h"

bool ZRN_CrashReporter::start(const std::string& appKey, const std::string& channel)
{
    if (appKey.empty())
        return false;
    // "Util" is appended directly to the package prefix; no separator is added here.
    return engine::JniHelper::callStaticVoidMethod(std::string(ZRN_AndroidSdkProxy::m_szPackageName) + "Util",
                                                   "initCrashReport", appKey, channel);
}

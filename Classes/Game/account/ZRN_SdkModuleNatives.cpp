/*
 * Carries reports from the Java SDK module to the channel SDK object. Each JNI entry point turns
 * its text into a std::string and calls the matching method, which queues its work through post()
 * for the main thread. Reports that arrive before the director exists are dropped with a warning,
 * except the initialisation result, which is stored.
 */
#include "account/ZRN_SdkModuleNatives.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "base/Log.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "jni/JniHelper.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace
{
constexpr int kLoadingSeconds = 15;
}

void ZRN_SdkModuleNatives::post(const char* name, std::function<void(ZRN_UnitySdk*)> work)
{
    // The director is made on the main thread when the engine starts; a report that comes
    // before has nowhere to go.
    if (!engine::Director::hasInstance())
    {
        engine::logf(engine::LogLevel::Warning, "SDK report %s before the engine runs: dropped", name);
        return;
    }
    // The SDK object is fetched inside the queued work, not here, because the manager is for the
    // main thread only and the fetch may create the object.
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [work = std::move(work)] { work(ZRN_SdkManager::getSdkInstance()); });
}

void ZRN_SdkModuleNatives::login(const std::string& answer)
{
    // The text is captured by copy: the work runs after this call may have returned, when a
    // reference would dangle.
    post("Login", [answer](ZRN_UnitySdk* sdk) {
        ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
        sdk->onLoginStart(answer);
    });
}

void ZRN_SdkModuleNatives::switchAccount(const std::string& text)
{
    post("SwitchAccount", [text](ZRN_UnitySdk* sdk) { sdk->switchAccount(text); });
}

void ZRN_SdkModuleNatives::loginOut()
{
    post("LoginOut", [](ZRN_UnitySdk* sdk) { sdk->goLoginOut(); });
}

void ZRN_SdkModuleNatives::payCancel(const std::string& text)
{
    post("PayCancel", [text](ZRN_UnitySdk* sdk) { sdk->onPayCancel(text); });
}

void ZRN_SdkModuleNatives::payFail(const std::string& text)
{
    post("PayFail", [text](ZRN_UnitySdk* sdk) { sdk->onPayFail(text); });
}

void ZRN_SdkModuleNatives::sdkInitResult(bool ok)
{
    // Tested here because post() would drop the result, and the login module needs it later.
    if (!engine::Director::hasInstance())
    {
        ZRN_LoginModule::setSdkInited(ok);
        return;
    }
    post("SdkInitResult", [ok](ZRN_UnitySdk* sdk) { sdk->onSdkInit(ok); });
}

extern "C" {
// The exported name encodes the Java package, class and method, so a rename on either side breaks
// the link. The jstring is valid only during this call, hence the conversion before anything is
// queued.
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_Login(JNIEnv* env, jclass, jstring answer)
{
    ZRN_SdkModuleNatives::login(engine::JniHelper::toString(env, answer));
}

JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_SwitchAccount(JNIEnv* env, jclass, jstring text)
{
    ZRN_SdkModuleNatives::switchAccount(engine::JniHelper::toString(env, text));
}

JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_LoginOut(JNIEnv*, jclass)
{
    ZRN_SdkModuleNatives::loginOut();
}

JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_PayCancel(JNIEnv* env, jclass, jstring text)
{
    ZRN_SdkModuleNatives::payCancel(engine::JniHelper::toString(env, text));
}

JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_PayFail(JNIEnv* env, jclass, jstring text)
{
    ZRN_SdkModuleNatives::payFail(engine::JniHelper::toString(env, text));
}

JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_SdkInitResult(JNIEnv*, jclass, jboolean ok)
{
    ZRN_SdkModuleNatives::sdkInitResult(ok == JNI_TRUE);
}
}

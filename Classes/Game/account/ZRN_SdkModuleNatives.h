#ifndef ZRN_ACCOUNT_ZRN_SDKMODULENATIVES_H
#define ZRN_ACCOUNT_ZRN_SDKMODULENATIVES_H

#include <jni.h>

#include <functional>
#include <string>

class ZRN_UnitySdk;

// The reports of the shell's SDK module (its class SdkModule). They may come on any thread of
// the shell: each takes its argument as it is and hands the work to the engine's main-thread
// queue, which runs with or without a scene; nothing here touches game state itself.
class ZRN_SdkModuleNatives
{
public:
    // The platform's login answer: the loading overlay, then the channel verifies the answer.
    static void login(const std::string& answer);
    static void switchAccount(const std::string& text);
    static void loginOut();
    static void payCancel(const std::string& text);
    static void payFail(const std::string& text);
    // Before the engine runs the result is only kept; afterwards it reaches onSdkInit.
    static void sdkInitResult(bool ok);

private:
    static void post(const char* name, std::function<void(ZRN_UnitySdk*)> work);
};

extern "C" {
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_Login(JNIEnv* env, jclass, jstring answer);
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_SwitchAccount(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_LoginOut(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_PayCancel(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_PayFail(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_tovanu_projectvq_trunk_SdkModule_SdkInitResult(JNIEnv* env, jclass, jboolean ok);
}

#endif

// The library's entry: the Java shell (or a host program) loads the library, which hands the
// Java VM to the engine's bridge and creates the application delegate.

#include "framework/app/AppDelegate.h"

#include "base/Log.h"
#include "jni/JniHelper.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    engine::log(engine::LogLevel::Debug, "main: JNI_OnLoad");
    engine::JniHelper::setJavaVM(vm);
    // Kept for the process: the engine's glue reaches it through Application::getInstance().
    static AppDelegate* const delegate = new AppDelegate();
    (void)delegate;
    return JNI_VERSION_1_4;
}

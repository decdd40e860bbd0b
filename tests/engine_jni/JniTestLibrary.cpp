/*
 * Counts library loads and collects the texts Java delivers, in process-wide state that the tests
 * read through functions returning copies.
 */
#include "JniTestLibrary.h"

#include "jni/JniHelper.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> s_onLoadCount {0};
std::mutex s_mutex;
std::vector<std::string> s_delivered;

} // namespace

namespace zrntest {

int jniOnLoadCount()
{
    return s_onLoadCount.load();
}

std::vector<std::string> deliveredTexts()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_delivered;
}

} // namespace zrntest

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    ++s_onLoadCount;
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_bridgetest_Native_deliver(JNIEnv* env, jclass, jstring text)
{
    // Converted before the lock is taken, so the mutex covers just the append.
    std::string value = engine::JniHelper::toString(env, text);
    std::lock_guard<std::mutex> lock(s_mutex);
    s_delivered.push_back(value);
}

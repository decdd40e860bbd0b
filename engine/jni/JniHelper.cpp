/*
 * Implements static Java calls and string conversion over JNI. A call runs begin(), one invoke()
 * overload and end(): begin() gets the thread's environment, opens a local frame and finds the
 * method, and end() clears any exception and closes the frame. Results must therefore be plain C++
 * values before end() runs. The VM pointer is shared by all threads, while environments and
 * attachment belong to one thread.
 */
#include "jni/JniHelper.h"

#include "base/Utf.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaVM*> s_vm {nullptr};

// Detaches the threads this bridge attached when they end.
struct ThreadDetacher {
    // Stays null on threads that were already attached, which are not ours to detach.
    JavaVM* vm = nullptr;
    ~ThreadDetacher()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher t_detacher;

const char kReplacementUtf8[] = "\xEF\xBF\xBD"; // U+FFFD
constexpr char16_t kReplacementUtf16 = 0xFFFD;

// Valid UTF-8 with every malformed sequence replaced by U+FFFD.
std::string repairUtf8(const std::string& text)
{
    if (Utf::isValidUtf8(text))
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (length <= 4 && !Utf::isValidUtf8(text.substr(i, length)))
            ++length;
        if (length > 4) {
            out += kReplacementUtf8;
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

// UTF-16 with every unpaired surrogate replaced by U+FFFD.
void repairUtf16(std::u16string& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
        bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
        bool pairs =
            high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        // Skips the low half too, or the next round would take it for unpaired. D83D DE00 is kept;
        // D83D 0041 becomes FFFD 0041.
        if (pairs)
            ++i;
        else if (high || low)
            units[i] = kReplacementUtf16;
    }
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    s_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM()
{
    return s_vm.load();
}

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = s_vm.load();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_OK)
        return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching; an unsupported JNI version, for one, ends
    // here.
    if (rc != JNI_EDETACHED)
        return nullptr;
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        return nullptr;
    }
    // Set only after our own attach succeeds, so the thread's end undoes exactly that.
    t_detacher.vm = vm;
    return attached;
}

bool JniHelper::clearException(JNIEnv* env)
{
    // Most JNI functions must not be called while an exception is pending, so callers run this
    // before going on.
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath,
    const std::string& methodName, const std::string& descriptor)
{
    info = JniMethodInfo();
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    jclass cls = env->FindClass(classPath.c_str());
    // clearException() stands first so that it runs even when the class is null.
    if (clearException(env) || !cls)
        return false;
    jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), descriptor.c_str());
    if (clearException(env) || !method) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::toString(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return "";
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies UTF-16 units instead of using JNI's UTF-8 functions, whose modified encoding differs
    // for U+0000 and characters above U+FFFF.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    repairUtf16(units);
    std::string out;
    Utf::utf16ToUtf8(units, out);
    return out;
}

jstring JniHelper::toJString(JNIEnv* env, const std::string& text)
{
    if (!env)
        return nullptr;
    std::u16string units;
    Utf::utf8ToUtf16(repairUtf8(text), units);
    return env->NewString(
        reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

bool JniHelper::begin(JNIEnv*& env, JniMethodInfo& info, const std::string& classPath,
    const std::string& name, const std::string& descriptor)
{
    env = getEnv();
    if (!env)
        return false;
    // The frame opens before the class lookup, so the class reference, string arguments and a
    // returned string all go when it is popped.
    if (env->PushLocalFrame(16) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop.
        clearException(env);
        return false;
    }
    if (!getStaticMethodInfo(info, classPath, name, descriptor)) {
        env->PopLocalFrame(nullptr);
        return false;
    }
    return true;
}

bool JniHelper::end(JNIEnv* env)
{
    bool raised = clearException(env);
    env->PopLocalFrame(nullptr);
    return !raised;
}

// The unused last pointer only selects the overload by result type. The true here means the call
// was made; end() decides whether it raised.
JniHelper::Result<void> JniHelper::invoke(
    JNIEnv* env, const JniMethodInfo& info, const jvalue* args, void*)
{
    env->CallStaticVoidMethodA(info.classID, info.methodID, args);
    return true;
}

JniHelper::Result<int> JniHelper::invoke(
    JNIEnv* env, const JniMethodInfo& info, const jvalue* args, int*)
{
    return static_cast<int>(env->CallStaticIntMethodA(info.classID, info.methodID, args));
}

JniHelper::Result<bool> JniHelper::invoke(
    JNIEnv* env, const JniMethodInfo& info, const jvalue* args, bool*)
{
    return env->CallStaticBooleanMethodA(info.classID, info.methodID, args) == JNI_TRUE;
}

JniHelper::Result<std::string> JniHelper::invoke(
    JNIEnv* env, const JniMethodInfo& info, const jvalue* args, std::string*)
{
    auto text =
        static_cast<jstring>(env->CallStaticObjectMethodA(info.classID, info.methodID, args));
    // toString() calls JNI functions that are not allowed with an exception pending. It is left
    // pending here for end() to clear and report. A null result without an exception becomes an
    // empty string.
    if (env->ExceptionCheck())
        return std::nullopt;
    return toString(env, text);
}

} // namespace engine

#pragma once

#include <jni.h>

#include <array>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr; // local reference
    jmethodID methodID = nullptr;
};

// The bridge to the Java side over JNI.
//
// The VM comes from the library's JNI_OnLoad or from a host that created it. Threads that are
// not attached are attached on first use and detached when they end. With no VM, or no such
// class or method, a call is skipped and returns no value, so callers fall back to their
// default. A Java exception raised by a call is cleared and the call counts as failed. Every
// call runs in its own local frame, so no local reference outlives it.
//
// The call helpers build the method descriptor from their argument types (std::string or
// const char*, int, bool) and result, so arguments and descriptor cannot disagree.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; nullptr without a VM.
    static JNIEnv* getEnv();

    // Looks up a static method by class path ("a/b/C"), name and descriptor ("(I)V").
    // On success `info.classID` is a local reference the caller deletes; any exception is cleared.
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath,
        const std::string& methodName, const std::string& descriptor);

    // Java strings to and from UTF-8; a null jstring is "", invalid UTF-8 becomes U+FFFD.
    static std::string toString(JNIEnv* env, jstring text);
    static jstring toJString(JNIEnv* env, const std::string& text);

    // True when the exception was pending (it is described and cleared).
    static bool clearException(JNIEnv* env);

    template <class... Args>
    static bool callStaticVoidMethod(
        const std::string& classPath, const std::string& name, const Args&... args)
    {
        return call<void>(classPath, name, args...).has_value();
    }
    template <class... Args>
    static std::optional<int> callStaticIntMethod(
        const std::string& classPath, const std::string& name, const Args&... args)
    {
        return call<int>(classPath, name, args...);
    }
    template <class... Args>
    static std::optional<bool> callStaticBooleanMethod(
        const std::string& classPath, const std::string& name, const Args&... args)
    {
        return call<bool>(classPath, name, args...);
    }
    template <class... Args>
    static std::optional<std::string> callStaticStringMethod(
        const std::string& classPath, const std::string& name, const Args&... args)
    {
        return call<std::string>(classPath, name, args...);
    }

private:
    // std::optional<void> is not allowed: void calls yield a bool marker.
    template <class R> using Result = std::optional<std::conditional_t<std::is_void_v<R>, bool, R>>;

    template <class T> static const char* typeCode()
    {
        using U = std::decay_t<T>;
        if constexpr (std::is_void_v<U>) {
            return "V";
        } else if constexpr (std::is_same_v<U, bool>) {
            return "Z";
        } else if constexpr (std::is_same_v<U, int>) {
            return "I";
        } else {
            static_assert(std::is_same_v<U, std::string> || std::is_same_v<U, const char*> ||
                    std::is_same_v<U, char*>,
                "JniHelper calls take std::string, const char*, int or bool");
            return "Ljava/lang/String;";
        }
    }

    template <class R, class... Args> static std::string descriptor()
    {
        std::string d = "(";
        ((d += typeCode<Args>()), ...);
        d += ")";
        d += typeCode<R>();
        return d;
    }

    static jvalue toValue(JNIEnv*, bool v)
    {
        jvalue j;
        j.z = v ? JNI_TRUE : JNI_FALSE;
        return j;
    }
    static jvalue toValue(JNIEnv*, int v)
    {
        jvalue j;
        j.i = v;
        return j;
    }
    static jvalue toValue(JNIEnv* env, const std::string& v)
    {
        jvalue j;
        j.l = toJString(env, v);
        return j;
    }
    static jvalue toValue(JNIEnv* env, const char* v)
    {
        return toValue(env, std::string(v ? v : ""));
    }

    // Opens a local frame and finds the method; false leaves nothing open.
    static bool begin(JNIEnv*& env, JniMethodInfo& info, const std::string& classPath,
        const std::string& name, const std::string& descriptor);
    // Clears any exception and pops the local frame; false when the call raised.
    static bool end(JNIEnv* env);

    static Result<void> invoke(JNIEnv* env, const JniMethodInfo& info, const jvalue* args, void*);
    static Result<int> invoke(JNIEnv* env, const JniMethodInfo& info, const jvalue* args, int*);
    static Result<bool> invoke(JNIEnv* env, const JniMethodInfo& info, const jvalue* args, bool*);
    static Result<std::string> invoke(
        JNIEnv* env, const JniMethodInfo& info, const jvalue* args, std::string*);

    template <class R, class... Args>
    static Result<R> call(
        const std::string& classPath, const std::string& name, const Args&... args)
    {
        JNIEnv* env = nullptr;
        JniMethodInfo info;
        if (!begin(env, info, classPath, name, descriptor<R, Args...>()))
            return std::nullopt;
        std::array<jvalue, sizeof...(Args) + 1> values {{toValue(env, args)..., jvalue {}}};
        Result<R> result = invoke(env, info, values.data(), static_cast<R*>(nullptr));
        if (!end(env))
            return std::nullopt;
        return result;
    }
};

} // namespace engine

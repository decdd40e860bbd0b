#include "JavaShell.h"

#include <cstdarg>

namespace zrntest
{
namespace
{
constexpr const char* kShellClass = "tovanu/projectvq/trunk/Shell";

std::string fromJava(JNIEnv* env, jstring text)
{
    if (text == nullptr)
        return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars != nullptr ? chars : "";
    if (chars != nullptr)
        env->ReleaseStringUTFChars(text, chars);
    return out;
}
}

JavaShell& JavaShell::start(const std::string& classPath)
{
    static JavaShell shell(classPath);
    return shell;
}

JavaShell::JavaShell(const std::string& classPath)
{
    std::string option = "-Djava.class.path=" + classPath;
    JavaVMOption options[] = {{const_cast<char*>(option.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&m_pVm, reinterpret_cast<void**>(&m_pEnv), &args) != JNI_OK)
    {
        m_pVm = nullptr;
        m_pEnv = nullptr;
    }
}

bool JavaShell::clean() const
{
    return m_pEnv != nullptr && m_pEnv->ExceptionCheck() == JNI_FALSE;
}

jclass JavaShell::shellClass()
{
    return m_pEnv->FindClass(kShellClass);
}

jstring JavaShell::text(const std::optional<std::string>& value)
{
    return value ? m_pEnv->NewStringUTF(value->c_str()) : nullptr;
}

void JavaShell::callStatic(const char* name, const char* descriptor, ...)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(16) != JNI_OK)
        return;
    jclass shell = shellClass();
    jmethodID method = shell != nullptr ? m_pEnv->GetStaticMethodID(shell, name, descriptor) : nullptr;
    if (method != nullptr)
    {
        va_list args;
        va_start(args, descriptor);
        m_pEnv->CallStaticVoidMethodV(shell, method, args);
        va_end(args);
    }
    if (m_pEnv->ExceptionCheck())
    {
        m_pEnv->ExceptionDescribe();
        m_pEnv->ExceptionClear();
    }
    m_pEnv->PopLocalFrame(nullptr);
}

bool JavaShell::loadLibrary(const std::string& path)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(16) != JNI_OK)
        return false;
    jclass shell = shellClass();
    jmethodID load = shell != nullptr ? m_pEnv->GetStaticMethodID(shell, "loadLibrary", "(Ljava/lang/String;)V")
                                      : nullptr;
    if (load != nullptr)
        m_pEnv->CallStaticVoidMethod(shell, load, m_pEnv->NewStringUTF(path.c_str()));
    const bool ok = load != nullptr && m_pEnv->ExceptionCheck() == JNI_FALSE;
    if (m_pEnv->ExceptionCheck())
    {
        m_pEnv->ExceptionDescribe();
        m_pEnv->ExceptionClear();
    }
    m_pEnv->PopLocalFrame(nullptr);
    return ok;
}

void JavaShell::reset()
{
    callStatic("reset", "()V");
}

void JavaShell::answerText(const std::string& method, const std::optional<std::string>& value)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(4) != JNI_OK)
        return;
    callStatic("answerText", "(Ljava/lang/String;Ljava/lang/String;)V", text(method), text(value));
    m_pEnv->PopLocalFrame(nullptr);
}

void JavaShell::answerInt(const std::string& method, int value)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(4) != JNI_OK)
        return;
    callStatic("answerInt", "(Ljava/lang/String;I)V", text(method), static_cast<jint>(value));
    m_pEnv->PopLocalFrame(nullptr);
}

void JavaShell::setLoginAnswer(const std::optional<std::string>& answer)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(4) != JNI_OK)
        return;
    callStatic("setLoginAnswer", "(Ljava/lang/String;)V", text(answer));
    m_pEnv->PopLocalFrame(nullptr);
}

void JavaShell::setPaymentUrl(const std::optional<std::string>& url)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(4) != JNI_OK)
        return;
    callStatic("setPaymentUrl", "(Ljava/lang/String;)V", text(url));
    m_pEnv->PopLocalFrame(nullptr);
}

void JavaShell::setLogoutCallsBack(bool callBack)
{
    callStatic("setLogoutCallsBack", "(Z)V", static_cast<jboolean>(callBack ? JNI_TRUE : JNI_FALSE));
}

void JavaShell::fire(const std::string& callback, const std::optional<std::string>& argument)
{
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(4) != JNI_OK)
        return;
    callStatic("fire", "(Ljava/lang/String;Ljava/lang/String;)V", text(callback), text(argument));
    m_pEnv->PopLocalFrame(nullptr);
}

std::vector<ShellCall> JavaShell::calls()
{
    std::vector<ShellCall> out;
    if (m_pEnv == nullptr || m_pEnv->PushLocalFrame(64) != JNI_OK)
        return out;
    jclass shell = shellClass();
    jmethodID method = shell != nullptr ? m_pEnv->GetStaticMethodID(shell, "calls", "()[[Ljava/lang/String;")
                                        : nullptr;
    jobjectArray rows =
        method != nullptr ? static_cast<jobjectArray>(m_pEnv->CallStaticObjectMethod(shell, method)) : nullptr;
    const jsize count = rows != nullptr ? m_pEnv->GetArrayLength(rows) : 0;
    for (jsize i = 0; i < count; ++i)
    {
        auto row = static_cast<jobjectArray>(m_pEnv->GetObjectArrayElement(rows, i));
        auto name = static_cast<jstring>(m_pEnv->GetObjectArrayElement(row, 0));
        auto argument = static_cast<jstring>(m_pEnv->GetObjectArrayElement(row, 1));
        ShellCall call{fromJava(m_pEnv, name), std::nullopt};
        if (argument != nullptr)
            call.argument = fromJava(m_pEnv, argument);
        out.push_back(call);
        m_pEnv->DeleteLocalRef(argument);
        m_pEnv->DeleteLocalRef(name);
        m_pEnv->DeleteLocalRef(row);
    }
    if (m_pEnv->ExceptionCheck())
        m_pEnv->ExceptionClear();
    m_pEnv->PopLocalFrame(nullptr);
    return out;
}

std::vector<ShellCall> JavaShell::callsOf(const std::string& method)
{
    std::vector<ShellCall> out;
    for (ShellCall& call : calls())
        if (call.method == method)
            out.push_back(call);
    return out;
}
}

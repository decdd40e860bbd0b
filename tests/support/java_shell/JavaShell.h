#ifndef ZRN_TESTS_JAVA_SHELL_JAVASHELL_H
#define ZRN_TESTS_JAVA_SHELL_JAVASHELL_H

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace zrntest
{
// One call the library made into the stand-in shell.
struct ShellCall
{
    std::string method;
    std::optional<std::string> argument;
};

// The process's one in-process Java VM with the stand-in shell on its class path (a VM cannot
// be created twice). Everything here runs on the thread that started it, the test's main
// thread; the shell itself calls back from its own threads.
class JavaShell
{
public:
    // Starts the VM once per process; later calls return the same one, whatever they pass.
    static JavaShell& start(const std::string& classPath);

    bool running() const { return m_pVm != nullptr; }
    JavaVM* vm() const { return m_pVm; }
    JNIEnv* env() const { return m_pEnv; }
    // True when no Java exception is pending on the main thread.
    bool clean() const;

    // The shell's own controls (class tovanu.projectvq.trunk.Shell); false when it failed.
    bool loadLibrary(const std::string& path);
    void reset();
    void answerText(const std::string& method, const std::optional<std::string>& value);
    void answerInt(const std::string& method, int value);
    void setLoginAnswer(const std::optional<std::string>& answer);
    void setLogoutCallsBack(bool callBack);
    // The payment module posts each order to this address as paid; none posts nothing.
    void setPaymentUrl(const std::optional<std::string>& url);
    std::vector<ShellCall> calls();
    std::vector<ShellCall> callsOf(const std::string& method);
    // Calls the SdkModule callback from a new Java thread and waits for that thread to end;
    // for SdkInitResult the argument is "true" or "false".
    void fire(const std::string& callback, const std::optional<std::string>& argument);

private:
    explicit JavaShell(const std::string& classPath);
    jclass shellClass();
    jstring text(const std::optional<std::string>& value);
    void callStatic(const char* name, const char* descriptor, ...);

    JavaVM* m_pVm = nullptr;
    JNIEnv* m_pEnv = nullptr;
};
}

#endif

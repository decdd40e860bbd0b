/*
 * Drives JniHelper against a real Java VM running inside the test process. The first test to need
 * it starts the VM and has a Java loader class load the test library, whose JNI_OnLoad gives the
 * bridge its VM. The tests then call static methods of one Java class and compare the optional
 * results, where an empty optional means the call failed. The VM and the library's records live as
 * long as the process, so tests compare against earlier counts or the latest entries instead of
 * assuming a fresh start.
 */
#include "JniTestLibrary.h"

#include "jni/JniHelper.h"

#include <gtest/gtest.h>
#include <jvmti.h>

#include <algorithm>
#include <string>
#include <thread>

using engine::JniHelper;

namespace {

constexpr const char* kShell = "bridgetest/Shell";

// One Java VM for the whole process (a VM cannot be created twice). The bridge gets it only
// through the test library's JNI_OnLoad, run by System.load as the shell would.
struct JavaProcess {
    JavaVM* vm = nullptr;
    // Belongs to the thread that created the VM; other threads must not use it.
    JNIEnv* env = nullptr;
    JavaVM* bridgeVmBeforeLoad = nullptr;
    bool loaded = false;

    JavaProcess()
    {
        std::string classPath = std::string("-Djava.class.path=") + ZRN_JNI_CLASSPATH;
        // The option points into classPath, which therefore has to live until the VM has been
        // created. -Xcheck:jni makes the VM check how JNI is used, and -Xrs reduces its use of
        // operating system signals.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args {};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        // An option the VM does not know makes creation fail instead of being dropped silently.
        args.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return;

        // Read after the VM exists but before the library loads, so a test can show that
        // JNI_OnLoad is what supplies it.
        bridgeVmBeforeLoad = JniHelper::getJavaVM();
        jclass loader = env->FindClass("bridgetest/Loader");
        jmethodID load =
            loader ? env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
        if (!load)
            return;
        jstring path = env->NewStringUTF(ZRN_JNI_LIBRARY);
        env->CallStaticVoidMethod(loader, load, path);
        // The outcome has to be read before the exception is cleared, and it is cleared so that it
        // does not stay pending for later JNI calls.
        loaded = !env->ExceptionCheck();
        env->ExceptionClear();
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(loader);
    }

    static JavaProcess& get()
    {
        // Built on the first call and then shared, so every test sees the same VM and a single
        // load of the library.
        static JavaProcess process;
        return process;
    }
};

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use vm and
        // env without checking them.
        ASSERT_NE(java().vm, nullptr) << "the Java VM did not start";
        ASSERT_TRUE(java().loaded) << "System.load of the test library failed";
    }
    // Gives the bridge its VM back even if a test that took it away stopped early; otherwise the
    // following tests would fail too.
    void TearDown() override { JniHelper::setJavaVM(java().vm); }

    static JavaProcess& java() { return JavaProcess::get(); }
    static bool exceptionPending() { return java().env->ExceptionCheck() == JNI_TRUE; }
};

TEST_F(JniBridgeTest, LibraryOnLoadHandsItsVmToTheBridge)
{
    EXPECT_EQ(java().bridgeVmBeforeLoad, nullptr);
    // The test reads the counter through its own link to the library, so 1 also shows that Java
    // loaded the same copy.
    EXPECT_EQ(zrntest::jniOnLoadCount(), 1);
    EXPECT_EQ(JniHelper::getJavaVM(), java().vm);
}

TEST_F(JniBridgeTest, WithoutVmEveryCallIsSkipped)
{
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kShell, "record", "lost"));
    EXPECT_FALSE(JniHelper::callStaticIntMethod(kShell, "answer").has_value());
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kShell, "isEmpty", "").has_value());
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "echo", "x").value_or("0"), "0");
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kShell, "answer", "()I"));

    JniHelper::setJavaVM(java().vm);
    // Only with the VM back can Java be asked whether the skipped call got through after all.
    EXPECT_NE(JniHelper::callStaticStringMethod(kShell, "lastCall").value_or(""), "lost");
}

TEST_F(JniBridgeTest, MissingClassOrMethodGivesTheDefaultAndClearsTheError)
{
    struct Case {
        const char* classPath;
        const char* name;
    };
    const Case cases[] = {
        {"bridgetest/NoSuchClass", "answer"},
        {"bridgetest.Shell", "answer"}, // dotted names are not class paths
        {kShell, "noSuchMethod"},
        {kShell, "echo"}, // exists, but takes a String: "()I" does not match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.name);
        // -7 stands for a failed call and cannot be mistaken for the 42 that answer returns.
        EXPECT_EQ(JniHelper::callStaticIntMethod(c.classPath, c.name).value_or(-7), -7);
        EXPECT_FALSE(exceptionPending());
    }
    // The return type is part of the signature: answer returns an int, so looking it up as a
    // String method finds nothing. In the same way, record does not match when given an int.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "answer").value_or("def"), "def");
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kShell, "record", 5));
    EXPECT_FALSE(exceptionPending());
    // A good call after all the failed lookups shows that none of them left the bridge unusable.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kShell, "answer"), 42);
}

TEST_F(JniBridgeTest, StaticCallsPassArgumentsAndReturnResults)
{
    EXPECT_EQ(JniHelper::callStaticIntMethod(kShell, "answer"), 42);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kShell, "sum", 40, -3), 37);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kShell, "isEmpty", ""), true);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kShell, "isEmpty", std::string("x")), false);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "join", "pay", 25, true), "pay:25:true");

    // The counter runs on from earlier tests, so only the difference is checked. record and ping
    // add one each; asking for callCount adds nothing.
    int before = JniHelper::callStaticIntMethod(kShell, "callCount").value_or(-1);
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kShell, "record", "{\"type\":1}"));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kShell, "ping"));
    EXPECT_EQ(JniHelper::callStaticIntMethod(kShell, "callCount"), before + 2);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "lastCall"), "ping");
}

TEST_F(JniBridgeTest, NullStringResultIsEmptyText)
{
    // Comparing with a string, not using value_or, tells the two cases apart: a Java null is a
    // successful call with empty text, while a failed call would give an empty optional.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "nothing"), std::string());
}

TEST_F(JniBridgeTest, JavaExceptionIsClearedAndTheCallFails)
{
    EXPECT_FALSE(JniHelper::callStaticStringMethod(kShell, "fail").has_value());
    EXPECT_FALSE(exceptionPending());
    // A pending exception would get in the way of the next call, so a working echo confirms that
    // it was cleared.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "echo", "after"), "after");
}

// Covers text that JNI's own modified UTF-8 encodes differently, such as an embedded NUL or an
// emoji. The emoji case has 6 units before the emoji, 2 for the surrogate pair and 1 after, making
// 9. The last expected literal is split in two because b is a hex digit and would otherwise be
// read as part of the escape before it.
TEST_F(JniBridgeTest, StringsConvertBothWays)
{
    struct Case {
        std::string text;
        std::string back; // what Java hands back
        int utf16Units;
    };
    const Case cases[] = {
        {"", "", 0},
        {"plain ascii & = ?", "plain ascii & = ?", 17},
        {"大侠,当前有可更新资源包", "大侠,当前有可更新资源包", 12},
        {"emoji \xF0\x9F\x98\x80!", "emoji \xF0\x9F\x98\x80!", 9}, // one surrogate pair
        {std::string("nul\0inside", 10), std::string("nul\0inside", 10), 10},
        {"bad \xFF\xC3 end", "bad \xEF\xBF\xBD\xEF\xBF\xBD end", 10}, // invalid UTF-8 -> U+FFFD
        // An encoded surrogate is no character: each of its bytes is replaced.
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "echo", c.text), c.back);
        // Checks the way into Java by itself; echo alone could hide two conversion errors that
        // cancel out.
        EXPECT_EQ(JniHelper::callStaticIntMethod(kShell, "utf16Length", c.text), c.utf16Units);
    }
    // Java strings may hold unpaired surrogates: they become U+FFFD.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kShell, "loneSurrogate"),
        "a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD");
}

TEST_F(JniBridgeTest, UnattachedThreadIsAttachedForTheCall)
{
    std::optional<int> fromWorker;
    std::optional<std::string> echoed;
    std::thread worker([&] {
        fromWorker = JniHelper::callStaticIntMethod(kShell, "sum", 1, 2);
        echoed = JniHelper::callStaticStringMethod(kShell, "echo", "worker");
    });
    // Joining first makes the worker's results safe to read and keeps the captured variables alive
    // for as long as it runs.
    worker.join();
    EXPECT_EQ(fromWorker, 3);
    EXPECT_EQ(echoed, "worker");
}

// Local references held as roots by all threads, counted through JVMTI.
int countLocalReferences(JavaVM* vm)
{
    jvmtiEnv* jvmti = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK)
        return -1;
    jvmtiCapabilities caps {};
    // Must be requested before the heap walk, which JVMTI refuses without this capability.
    caps.can_tag_objects = 1;
    if (jvmti->AddCapabilities(&caps) != JVMTI_ERROR_NONE)
        return -1;
    jvmtiHeapCallbacks callbacks {};
    // A lambda without captures converts to the plain function pointer JVMTI expects, so the
    // counter travels through the user data pointer instead.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                            const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                            jlong*, jlong*, jint, void* data) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL)
            ++*static_cast<int*>(data);
        return 0; // roots only: do not follow
    };
    int count = 0;
    // With no start object given, the walk begins at the heap roots, where local references are
    // reported.
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        count = -1;
    jvmti->DisposeEnvironment();
    return count;
}

TEST_F(JniBridgeTest, CallsLeaveNoLocalReferencesBehind)
{
    // The test thread never returns to Java, so whatever a call leaks stays a root.
    int before = countLocalReferences(java().vm);
    ASSERT_GE(before, 0) << "JVMTI heap walk unavailable";
    // Each round takes four ways out of a call: a string result, no result, a missing method and a
    // Java exception. One reference leaked on any of them would raise the count by 50.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(JniHelper::callStaticStringMethod(kShell, "join", "x", i, true),
            "x:" + std::to_string(i) + ":true");
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kShell, "record", "y"));
        ASSERT_FALSE(JniHelper::callStaticIntMethod(kShell, "noSuchMethod").has_value());
        ASSERT_FALSE(JniHelper::callStaticStringMethod(kShell, "fail").has_value());
    }
    EXPECT_EQ(countLocalReferences(java().vm), before);
}

TEST_F(JniBridgeTest, JavaCallsTheExportedNativeFunction)
{
    const std::string answer = "openid-1,令牌,user 2";
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kShell, "notifyNative", answer));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kShell, "notifyNativeFromThread", "from java"));
    std::vector<std::string> texts = zrntest::deliveredTexts();
    // Guards the size() - 2 index below. Only the last two texts are compared, since the list is
    // never emptied and may hold older ones.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], answer);
    EXPECT_EQ(texts.back(), "from java");
}

} // namespace

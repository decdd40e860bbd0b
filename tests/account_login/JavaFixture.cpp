/*
 * Readies the Java shell for each test, hands its VM to the JNI helper, and fails a test that
 * leaves a Java exception pending.
 */
#include "JavaFixture.h"

#include "jni/JniHelper.h"

#include <gtest/gtest.h>

void JavaFixture::SetUp()
{
    LoginFixture::SetUp();
    ASSERT_TRUE(shell().running()) << "the Java VM did not start";
#ifdef ZRN_GAME_LIBRARY
    // Being static, the load runs once per process and later tests reuse its result, while the
    // reset below runs for each test.
    static const bool loaded = shell().loadLibrary(ZRN_GAME_LIBRARY);
    ASSERT_TRUE(loaded) << "the shell could not load the game library";
    shell().reset();
#endif
    engine::JniHelper::setJavaVM(shell().vm());
}

void JavaFixture::TearDown()
{
    EXPECT_TRUE(shell().clean()) << "a Java exception is pending";
    LoginFixture::TearDown();
    engine::JniHelper::setJavaVM(shell().vm());
}

zrntest::JavaShell& JavaFixture::shell()
{
    return zrntest::JavaShell::start(ZRN_JAVA_SHELL_CLASSPATH);
}

std::vector<std::string> JavaFixture::methodsCalled()
{
    std::vector<std::string> out;
    for (const zrntest::ShellCall& call : shell().calls())
        out.push_back(call.method);
    return out;
}

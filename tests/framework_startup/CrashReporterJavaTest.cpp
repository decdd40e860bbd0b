/*
 * Checks through a running Java VM when the crash reporter's Java side is called and with what.
 * The fixture hands the shell's VM to JniHelper before each test, the tests then read back the
 * calls the shell recorded under initCrashReport, and the teardown requires that no Java exception
 * is left pending.
 */
#include "StartupFixture.h"

#include "JavaShell.h"

#include "framework/app/AppDelegate.h"
#include "framework/app/BuildSettings.h"
#include "framework/app/ZRN_CrashReporter.h"

#include "jni/JniHelper.h"

#include <gtest/gtest.h>

namespace
{

class CrashReporterJavaTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        ASSERT_TRUE(shell().running()) << "the Java VM did not start";
        shell().reset();
        engine::JniHelper::setJavaVM(shell().vm());
    }
    void TearDown() override
    {
        EXPECT_TRUE(shell().clean()) << "a Java exception is pending";
        StartupFixture::TearDown();
    }
    static zrntest::JavaShell& shell() { return zrntest::JavaShell::start(ZRN_JAVA_SHELL_CLASSPATH); }
};

TEST_F(CrashReporterJavaTest, TheReporterStartsWithItsKeyAndChannelAndNotWithoutAKey)
{
    EXPECT_TRUE(ZRN_CrashReporter::start("0123456789abcdef0123456789abcdef", "3"));
    const std::vector<zrntest::ShellCall> calls = shell().callsOf("initCrashReport");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].argument, std::optional<std::string>("0123456789abcdef0123456789abcdef,3"));

    // Drops the call recorded above, so that the empty list below shows that a start without a key
    // reached no Java code.
    shell().reset();
    EXPECT_FALSE(ZRN_CrashReporter::start("", "3"));
    EXPECT_TRUE(shell().callsOf("initCrashReport").empty());
}

TEST_F(CrashReporterJavaTest, ALaunchWithoutAKeyInThisBuildStartsNoReporter)
{
    ASSERT_STREQ(BuildSettings::kCrashReporterKey, "");
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(shell().callsOf("initCrashReport").empty());
}

} // namespace

/*
 * Drives a package update from the version check to the install and restart calls, with a test
 * service supplying the package and a Java shell recording the calls. Checking for updates raises
 * a box; pressing its button either downloads the package or, if the file is already on disk,
 * leads to a second box that offers to install it. A failed download surfaces as a result that
 * retry can follow up. Frames have to be pumped between these steps, because boxes and downloads
 * arrive over time.
 */
#include "UpdateFixture.h"

#include "JavaShell.h"
#include "RealTimeWait.h"

#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"

#include "jni/JniHelper.h"
#include "platform/FileUtils.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <fstream>

using zrntest::HttpReply;

namespace
{

// The package path against the stand-in Java shell, which records installPackage and rebootApp.
class PackageJavaTest : public UpdateFixture
{
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        ASSERT_TRUE(shell().running()) << "the Java VM did not start";
        // Drops calls recorded earlier, which installs() and reboots() would otherwise count as
        // this test's own.
        shell().reset();
        engine::JniHelper::setJavaVM(shell().vm());
    }
    void TearDown() override
    {
        // Most JNI calls are not allowed while an exception is pending, so one left behind here
        // could upset later tests too.
        EXPECT_TRUE(shell().clean()) << "a Java exception is pending";
        UpdateFixture::TearDown();
    }

    static zrntest::JavaShell& shell() { return zrntest::JavaShell::start(ZRN_JAVA_SHELL_CLASSPATH); }
    static std::vector<std::string> installs()
    {
        std::vector<std::string> paths;
        // A call without an argument is kept as "(none)", so it still counts as an install and
        // fails any comparison with a path.
        for (const zrntest::ShellCall& call : shell().callsOf("installPackage"))
            paths.push_back(call.argument.value_or("(none)"));
        return paths;
    }
    static size_t reboots() { return shell().callsOf("rebootApp").size(); }
};

TEST_F(PackageJavaTest, ARequiredPackageIsDownloadedInstalledAndTheAppRestarted)
{
    // The pair tells a comparison by number from one by text: as text, "1.0.10" would sort before
    // "1.0.9" and no update would be offered.
    m_pSdk->version = "1.0.9";
    m_service.setPackage("1.0.10", true, "client-1.0.10.apk", "APK BYTES", "请更新到新版本");
    updates()->checkUpdate();
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr) << "1.0.9 is older than 1.0.10";
    EXPECT_EQ(box->getTitleLabel()->getString(), "更新");
    EXPECT_EQ(boxText(box), "请更新到新版本");
    EXPECT_FALSE(box->getLeftButton()->isVisible()) << "no way to decline a required package";
    EXPECT_TRUE(results().empty());

    ASSERT_TRUE(press("更新"));
    // The install call comes only after the download, so frames run until the shell has recorded
    // one.
    ASSERT_TRUE(zrntest::pumpFramesUntil([] { return !installs().empty(); }));
    const std::string target = writable("packages/client-1.0.10.apk");
    EXPECT_EQ(installs(), std::vector<std::string>{target});
    EXPECT_EQ(readFile(target), "APK BYTES");
    ZRN_LayerDialogMessage* restart = waitForBox();
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->getTitleLabel()->getString(), "提示");
    EXPECT_EQ(boxText(restart), "安装之后点击确定重新启动游戏");
    // The restart waits for the player's confirmation; restarting by itself could cut the
    // installation short.
    EXPECT_EQ(reboots(), 0u);
    ASSERT_TRUE(press("确定"));
    EXPECT_EQ(reboots(), 1u);
    // This path ends in a restart and not in an update result, so the list stays empty to the end.
    EXPECT_TRUE(results().empty());
}

TEST_F(PackageJavaTest, APackageDownloadedBeforeIsOfferedForInstallWithoutDownloading)
{
    m_service.setPackage("1.1.0", true, "client.apk", "NEW", "更新");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(writable("packages")));
    // The stream is a temporary, so the file is closed and complete before the update check runs.
    // Its text differs from the served "NEW", which shows later which of the two was used.
    std::ofstream(writable("packages/client.apk")) << "KEPT";
    updates()->checkUpdate();
    ASSERT_TRUE(press("更新"));
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "已下载更新包,请安装后重新进入游戏!若安装失败,请切换到对应的应用商店重新下载安装.");
    EXPECT_TRUE(installs().empty());
    ASSERT_TRUE(press("安装"));
    EXPECT_EQ(installs(), std::vector<std::string>{writable("packages/client.apk")});
    EXPECT_EQ(readFile(writable("packages/client.apk")), "KEPT");
    // Unchanged content alone would not rule out a download that was thrown away; the request log
    // does.
    for (const zrntest::HttpRecord& request : m_service.http().requests())
        EXPECT_NE(request.path, "/files/client.apk");
}

TEST_F(PackageJavaTest, APackageThatCannotBeFetchedAsksForARetry)
{
    m_service.setPackage("1.1.0", true, "client.apk", "APK", "更新");
    HttpReply missing;
    missing.status = 404;
    // Set after setPackage, so that the version check still announces the package and only
    // fetching the file fails.
    m_service.http().on("/files/client.apk", missing);
    updates()->checkUpdate();
    ASSERT_TRUE(press("更新"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results()[0].getCode(), ZRN_UpdateResult::kFailed);
    // Anything left at this path would pass for a package downloaded before, and the next attempt
    // would offer it for installation.
    EXPECT_FALSE(exists(writable("packages/client.apk")));
    EXPECT_TRUE(installs().empty());

    m_service.serveFile("client.apk", "APK");
    // Retry goes on to the download by itself: no button is pressed between this call and the
    // install.
    EXPECT_TRUE(updates()->retry());
    ASSERT_TRUE(zrntest::pumpFramesUntil([] { return !installs().empty(); }));
    EXPECT_EQ(readFile(writable("packages/client.apk")), "APK");
}

TEST_F(PackageJavaTest, AnInstallFileThatIsGoneIsReportedAndNothingIsInstalled)
{
    updates()->goInstallPackage(writable("packages/none.apk"));
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), "提示");
    EXPECT_EQ(boxText(box), "安装文件不存在");
    ASSERT_TRUE(press("确定"));
    EXPECT_TRUE(installs().empty());
    // Confirming this box only closes the matter, whereas the same button after a real install
    // restarts the app.
    EXPECT_EQ(reboots(), 0u);
}

} // namespace

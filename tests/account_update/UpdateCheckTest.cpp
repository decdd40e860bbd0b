#include "UpdateFixture.h"

#include "account/ZRN_UpdateSystem.h"
#include "framework/ZRN_LayerDialogMessage.h"

#include "RealTimeWait.h"

#include "platform/FileUtils.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <fstream>

using zrntest::HttpReply;

namespace
{

class UpdateCheckTest : public UpdateFixture
{
};

TEST_F(UpdateCheckTest, NothingToUpdateSendsTheClientsValuesAndGivesCode4)
{
    m_service.setNotice("今日公告");
    updates()->checkUpdate();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results()[0].getCode(), ZRN_UpdateResult::kNothing);
    EXPECT_EQ(results()[0].getContent(), "今日公告");
    EXPECT_EQ(results()[0].getUrl(), "");

    ASSERT_EQ(m_service.checks().size(), 1u);
    const zrntest::HttpRecord check = m_service.checks()[0];
    EXPECT_EQ(check.param("package_id"), "com.zrn.test");
    EXPECT_EQ(check.param("project_id"), "7");
    EXPECT_EQ(check.param("cversion"), "1.0.9");
    EXPECT_EQ(check.param("rversion"), "1") << "the package's resource version";
    EXPECT_EQ(check.param("notice_type"), "1");
    EXPECT_EQ(check.param("src_type"), "3");
}

TEST_F(UpdateCheckTest, AServiceThatDoesNotAnswerGivesCode3)
{
    struct Case
    {
        const char* what;
        HttpReply reply;
    };
    HttpReply notJson;
    notJson.body = "<html>maintenance</html>";
    HttpReply notObject;
    notObject.body = "[1, 2]";
    HttpReply missing;
    missing.status = 404;
    HttpReply failing;
    failing.status = 500;
    failing.body = "{\"type\": \"0\"}";
    const Case cases[] = {{"not JSON", notJson}, {"not an object", notObject}, {"404", missing}, {"500", failing}};
    size_t count = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_service.http().on("/update_info", c.reply);
        updates()->checkUpdate();
        ASSERT_TRUE(waitForResults(++count));
        EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNoAnswer);
    }
    // A service that is not there at all.
    m_service.http().stop();
    updates()->checkUpdate();
    ASSERT_TRUE(waitForResults(++count));
    EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNoAnswer);
}

TEST_F(UpdateCheckTest, ARequiredPackageIsDownloadedInstalledAndTheAppRestarted)
{
    m_shell.version = "1.0.9";
    m_service.setPackage("1.0.10", true, "client-1.0.10.apk", "APK BYTES", "请更新到新版本");
    updates()->checkUpdate();
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr) << "1.0.9 is older than 1.0.10";
    EXPECT_EQ(box->getTitleLabel()->getString(), "更新");
    EXPECT_EQ(boxText(box), "请更新到新版本");
    EXPECT_FALSE(box->getLeftButton()->isVisible()) << "no way to decline a required package";
    EXPECT_TRUE(results().empty());

    ASSERT_TRUE(press("更新"));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return !m_shell.installs.empty(); }));
    const std::string target = writable("packages/client-1.0.10.apk");
    EXPECT_EQ(m_shell.installs, std::vector<std::string>{target});
    EXPECT_EQ(readFile(target), "APK BYTES");
    ZRN_LayerDialogMessage* restart = waitForBox();
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->getTitleLabel()->getString(), "提示");
    EXPECT_EQ(boxText(restart), "安装之后点击确定重新启动游戏");
    EXPECT_EQ(m_shell.reboots, 0);
    ASSERT_TRUE(press("确定"));
    EXPECT_EQ(m_shell.reboots, 1);
    EXPECT_TRUE(results().empty());
}

TEST_F(UpdateCheckTest, AnOfferedPackageDeclinedGivesCode0)
{
    m_service.setNotice("公告");
    m_service.setPackage("1.1.0", false, "client.apk", "APK", "有新版本");
    updates()->checkUpdate();
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLeftButton()->getTitleForState(engine::ControlState::Normal), "取消");
    EXPECT_EQ(box->getRightButton()->getTitleForState(engine::ControlState::Normal), "更新");
    ASSERT_TRUE(press("取消"));
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0].getCode(), ZRN_UpdateResult::kDone);
    EXPECT_EQ(results()[0].getContent(), "公告");
    EXPECT_TRUE(m_shell.installs.empty());
    EXPECT_FALSE(exists(writable("packages/client.apk")));
}

TEST_F(UpdateCheckTest, APackageDownloadedBeforeIsOfferedForInstallWithoutDownloading)
{
    m_service.setPackage("1.1.0", true, "client.apk", "NEW", "更新");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(writable("packages")));
    std::ofstream(writable("packages/client.apk")) << "KEPT";
    updates()->checkUpdate();
    ASSERT_TRUE(press("更新"));
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "已下载更新包,请安装后重新进入游戏!若安装失败,请切换到对应的应用商店重新下载安装.");
    ASSERT_TRUE(press("安装"));
    EXPECT_EQ(m_shell.installs, std::vector<std::string>{writable("packages/client.apk")});
    EXPECT_EQ(readFile(writable("packages/client.apk")), "KEPT");
    for (const zrntest::HttpRecord& request : m_service.http().requests())
        EXPECT_NE(request.path, "/files/client.apk");
}

TEST_F(UpdateCheckTest, APackageThatCannotBeFetchedAsksForARetry)
{
    m_service.setPackage("1.1.0", true, "client.apk", "APK", "更新");
    HttpReply missing;
    missing.status = 404;
    m_service.http().on("/files/client.apk", missing);
    updates()->checkUpdate();
    ASSERT_TRUE(press("更新"));
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results()[0].getCode(), ZRN_UpdateResult::kFailed);
    EXPECT_FALSE(exists(writable("packages/client.apk")));

    m_service.serveFile("client.apk", "APK");
    EXPECT_TRUE(updates()->retry());
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return !m_shell.installs.empty(); }));
    EXPECT_EQ(readFile(writable("packages/client.apk")), "APK");
}

TEST_F(UpdateCheckTest, ANewerOrEqualClientIsNotAskedToUpdateAndKeepsNoPackageAddress)
{
    for (const char* client : {"1.1.0", "1.1.1", "2.0"})
    {
        SCOPED_TRACE(client);
        m_shell.version = client;
        m_service.setPackage("1.1.0", true, "client.apk", "APK", "更新");
        const size_t before = results().size();
        updates()->checkUpdate();
        ASSERT_TRUE(waitForResults(before + 1));
        EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNothing);
        EXPECT_EQ(results().back().getUrl(), "");
        EXPECT_FALSE(updates()->retry()) << "nothing to retry";
    }
}

TEST_F(UpdateCheckTest, AnInstallFileThatIsGoneIsReported)
{
    updates()->goInstallPackage(writable("packages/none.apk"));
    ZRN_LayerDialogMessage* box = waitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), "提示");
    EXPECT_EQ(boxText(box), "安装文件不存在");
    ASSERT_TRUE(press("确定"));
    EXPECT_TRUE(m_shell.installs.empty());
    EXPECT_EQ(m_shell.reboots, 0);
}

} // namespace

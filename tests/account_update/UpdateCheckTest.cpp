/*
 * Runs update checks against a scripted HTTP service and looks at the results they report. Each
 * test first sets what the service will answer, then starts a check, then pumps frames until the
 * result or the message box arrives. Results pile up in the fixture for the length of a test, so
 * tests that check more than once compare against a running total.
 */
#include "UpdateFixture.h"

#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"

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
    // The body is a well-formed JSON object, so this case can fail only on its status of 500.
    failing.body = "{\"type\": \"0\"}";
    const Case cases[] = {{"not JSON", notJson}, {"not an object", notObject}, {"404", missing}, {"500", failing}};
    // Counts the results expected so far. The four scripted replies bring it to 4, and the stopped
    // service makes it 5.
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
    // No further wait is needed: the result has to be there after the tap and the one frame that
    // press() runs.
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0].getCode(), ZRN_UpdateResult::kDone);
    EXPECT_EQ(results()[0].getContent(), "公告");
    EXPECT_FALSE(exists(writable("packages/client.apk")));
}

TEST_F(UpdateCheckTest, ANewerOrEqualClientIsNotAskedToUpdateAndKeepsNoPackageAddress)
{
    for (const char* client : {"1.1.0", "1.1.1", "2.0"})
    {
        SCOPED_TRACE(client);
        // Set before checkUpdate(), because the same update system serves the three rounds and has
        // to compare with the new version each time.
        m_pSdk->version = client;
        m_service.setPackage("1.1.0", true, "client.apk", "APK", "更新");
        // Earlier rounds leave their results behind, so this round's result is the one after those
        // already held.
        const size_t before = results().size();
        updates()->checkUpdate();
        ASSERT_TRUE(waitForResults(before + 1));
        EXPECT_EQ(results().back().getCode(), ZRN_UpdateResult::kNothing);
        EXPECT_EQ(results().back().getUrl(), "");
        EXPECT_FALSE(updates()->retry()) << "nothing to retry";
    }
}

} // namespace

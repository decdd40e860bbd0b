#include "UpdateFixture.h"

#include "RealTimeWait.h"

#include "account/ZRN_LayerLogin.h"
#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_ConmanLayerDetail.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_RichText.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_SystemAudio.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using zrntest::StandInPatch;

namespace
{

class StartSceneTest : public UpdateFixture
{
protected:
    void SetUp() override
    {
        UpdateFixture::SetUp();
        ZRN_UpdateSystem* system = ZRN_UpdateSystem::getInstance();
        // Must come before the scene starts, because the window sends its check by itself and
        // would otherwise ask a different address.
        system->setServiceUrl(m_service.baseUrl());
        system->init();
    }
    void destroyExtraSingletons() override
    {
        UpdateFixture::destroyExtraSingletons();
        // The start scene plays music through this singleton, so it is removed as well; otherwise
        // the current music of one test would still be set in the next.
        ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    }

    // Runs the start scene; its window checks for updates a frame later.
    ZRN_LoginBackground* start()
    {
        Scene* scene = ZRN_LoginBackground::scene();
        director()->replaceScene(scene);
        // One frame brings the scene up but does not send the check yet. The first test depends on
        // this when it expects no request after start().
        runFrames(1);
        // Null if the scene has no such window, so callers assert on the result before they use
        // part(), which goes through m_window.
        m_window = dynamic_cast<ZRN_LoginBackground*>(scene->getChildByTag(ZRN_LoginBackground::kWindowTag));
        return m_window;
    }
    Node* part(const char* name) const { return m_window->getRootNode()->getChildByName(name); }
    Label* label(const char* name) const { return dynamic_cast<Label*>(part("update")->getChildByName(name)); }
    std::string version() const { return dynamic_cast<Label*>(part("version"))->getString(); }
    // Frames until the check has ended: its mark is hidden again.
    bool waitUntilChecked()
    {
        // Both conditions are needed: a hidden mark alone could also mean that no check has been
        // sent yet.
        return zrntest::pumpFramesUntil(
            [this] { return !m_service.checks().empty() && !part("update_check")->isVisible(); });
    }
    // The login window the start window opened, once.
    ZRN_LayerLogin* login() const
    {
        // Goes through all children instead of stopping at the first, so that a second login
        // window fails the test. Null is a valid answer, used where the login must not be open
        // yet.
        int count = 0;
        ZRN_LayerLogin* found = nullptr;
        for (Node* child : m_window->getChildren())
            if (auto* window = dynamic_cast<ZRN_LayerLogin*>(child))
            {
                found = window;
                ++count;
            }
        EXPECT_LE(count, 1);
        EXPECT_TRUE(!found || (found->getTag() == ZRN_LoginBackground::kLoginTag &&
                               found->getLocalZOrder() == ZRN_LoginBackground::kLoginZOrder));
        return found;
    }
    ZRN_ConmanLayerDetail* notice() const
    {
        // Returns the first notice found and cannot tell one from several; the test that opens a
        // second one counts for itself.
        for (Node* child : m_window->getChildren())
            if (auto* detail = dynamic_cast<ZRN_ConmanLayerDetail*>(child))
                return detail;
        return nullptr;
    }
    static int floatingMessages(const std::string& text)
    {
        int count = 0;
        // These messages are children of the running scene, not of the start window, so the search
        // begins there.
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                count += message->getTextLabel()->getString() == text ? 1 : 0;
        return count;
    }

    // Not an owning pointer: the window belongs to its scene and must not be used once that scene
    // has been replaced.
    ZRN_LoginBackground* m_window = nullptr;
};

TEST_F(StartSceneTest, TheStartSceneShowsTheVersionsPlaysMusic0AndChecksAFrameLater)
{
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(version(), "1.0.9.1") << "client version and resource version";
    EXPECT_FALSE(part("update")->isVisible()) << "no download yet";
    ASSERT_NE(m_window->getProgressBar(), nullptr);
    ASSERT_NE(m_window->getNoticeView(), nullptr);
    EXPECT_EQ(m_window->getNoticeView()->getViewSize(), Size(560.f, 420.f));
    EXPECT_EQ(ZRN_Singleton<ZRN_SystemAudio>::getInstance()->getCurrentMusicId(), 0);
    EXPECT_TRUE(m_service.checks().empty());
    // The second frame is the one that starts the check and shows its mark.
    runFrames(1);
    EXPECT_TRUE(part("update_check")->isVisible());
    ASSERT_TRUE(waitUntilChecked());
}

TEST_F(StartSceneTest, NothingToUpdateGoesOnWithoutANotice)
{
    // The service does have a notice, so its absence below comes from no patch having been applied
    // and not from an empty text.
    m_service.setNotice("今日公告");
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitUntilChecked());
    EXPECT_FALSE(part("update")->isVisible());
    EXPECT_EQ(notice(), nullptr) << "the notice follows applied patches only";
    EXPECT_EQ(floatingMessages("网络错误,版本检查失败"), 0);
    ASSERT_NE(login(), nullptr);

    // Entering the login again shows the window there is.
    login()->setVisible(false);
    // Has to show the hidden window again and not create another; login() would report a second
    // one.
    m_window->enterLogin();
    ASSERT_NE(login(), nullptr);
    EXPECT_TRUE(login()->isVisible());
}

TEST_F(StartSceneTest, AServiceThatDoesNotAnswerIsReportedAndTheGameGoesOn)
{
    // The service is reached but answers with an error status, which counts as a failed check: one
    // floating message, no notice, and the login opens all the same.
    m_service.setCheckStatus(503);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitUntilChecked());
    EXPECT_EQ(floatingMessages("网络错误,版本检查失败"), 1);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_NE(login(), nullptr);
}

TEST_F(StartSceneTest, AppliedPatchesShowTheNewVersionTheProgressAndTheNotice)
{
    m_service.setNotice("{ff0000|新版}活动开启");
    m_service.addPatch(patch("2", "a", "two"));
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(press("马上更新"));
    // The mark stays up through the patch run as well, so this also waits for download and
    // unpacking; the version read next already ends in 2.
    ASSERT_TRUE(waitUntilChecked());
    EXPECT_EQ(version(), "1.0.9.2");
    EXPECT_EQ(label("count")->getString(), "0/1") << "the last report, while the patch downloaded";
    EXPECT_EQ(label("percent")->getString(), "100.0%");
    EXPECT_FLOAT_EQ(m_window->getProgressBar()->getPercentage(), 100.f);
    EXPECT_FALSE(part("update")->isVisible()) << "hidden again when the login follows";
    EXPECT_NE(login(), nullptr);

    ZRN_ConmanLayerDetail* detail = notice();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLocalZOrder(), ZRN_LoginBackground::kNoticeZOrder);
    EXPECT_EQ(detail->getTitleLabel()->getString(), "公告");
    EXPECT_EQ(detail->getOkayButton()->getTitleForState(ControlState::Normal), "我知道了");
    auto* text = dynamic_cast<ZRN_RichText*>(detail->getScrollView()->getContainer());
    ASSERT_NE(text, nullptr);
    // The text takes its width from the panel, so a long notice grows in height and not sideways.
    EXPECT_FLOAT_EQ(text->getContentSize().width, detail->getPanelContentSize().width);

    // The notice button shows it again.
    m_window->onNoticeClicked(nullptr, ControlEvent::TouchUpInside);
    int notices = 0;
    for (Node* child : m_window->getChildren())
        notices += dynamic_cast<ZRN_ConmanLayerDetail*>(child) ? 1 : 0;
    EXPECT_EQ(notices, 2);
}

TEST_F(StartSceneTest, AFailedDownloadOffersARetryThatResumesAndExitEndsTheProcess)
{
    StandInPatch missing = patch("2", "a", "two");
    missing.served = false;
    m_service.addPatch(missing);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(press("马上更新"));
    ZRN_LayerDialogMessage* box = nullptr;
    // The box that offers the patches may be found first, so the title decides when the error box
    // is there.
    ASSERT_TRUE(zrntest::pumpFramesUntil([this, &box] {
        box = waitForBox();
        return box && box->getTitleLabel()->getString() == "更新错误";
    }));
    EXPECT_EQ(boxText(box), "更新期间出现错误,是否重试");
    EXPECT_EQ(box->getLeftButton()->getTitleForState(ControlState::Normal), "退出");
    EXPECT_EQ(box->getRightButton()->getTitleForState(ControlState::Normal), "重试");
    EXPECT_EQ(login(), nullptr) << "no login while the player decides";
    // The button ends the process, so gtest runs this press in a child process. In the test's own
    // process the box stays open, and the retry further down can still be pressed.
    EXPECT_EXIT(press("退出"), testing::ExitedWithCode(0), "");

    // The file appears only now, so the retry gets past the patch that failed.
    m_service.serveFile(missing.fileName, missing.bytes);
    ASSERT_TRUE(press("重试"));
    ASSERT_TRUE(waitUntilChecked());
    EXPECT_EQ(version(), "1.0.9.2");
    EXPECT_EQ(readFile(writable("external/res/a.txt")), "two");
}

TEST_F(StartSceneTest, ARetryWithNothingLeftGoesOnToTheLogin)
{
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitUntilChecked());
    // A failure made up by hand after a check that left no patches pending, so the retry has
    // nothing to resume.
    ZRN_UpdateResult failed;
    failed.setCode(ZRN_UpdateResult::kFailed);
    // Shown by hand, because the earlier check has hidden the mark and the test must see the
    // window hide it.
    part("update_check")->setVisible(true);
    m_window->onUpdateComplated(failed);
    ASSERT_TRUE(press("重试"));
    EXPECT_FALSE(part("update_check")->isVisible());
    // The first check has already opened the login, so this also makes sure, through the count in
    // login(), that going on adds no second window.
    EXPECT_NE(login(), nullptr);
}

TEST_F(StartSceneTest, ProgressOfADownloadOfUnknownSizeShowsZero)
{
    ASSERT_NE(start(), nullptr);
    // The total is 0 here. Dividing by it would give no usable percentage, so the window has to
    // show 0.0% instead.
    m_window->progressCallBack(3, 1, 0.f, 0.f);
    EXPECT_TRUE(part("update")->isVisible());
    EXPECT_EQ(label("count")->getString(), "1/3");
    EXPECT_EQ(label("percent")->getString(), "0.0%");
    EXPECT_FLOAT_EQ(m_window->getProgressBar()->getPercentage(), 0.f);
    // The third argument is the total and the fourth what has arrived: 512 of 2048 is 25%.
    m_window->progressCallBack(3, 2, 2048.f, 512.f);
    EXPECT_EQ(label("percent")->getString(), "25.0%");
    EXPECT_FLOAT_EQ(m_window->getProgressBar()->getPercentage(), 25.f);
}

TEST_F(StartSceneTest, AWindowThatIsGoneGetsNoMoreReports)
{
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitUntilChecked());
    // Replacing the scene lets go of the old window, and the two frames give the engine time to do
    // it. From here on m_window must not be touched.
    director()->replaceScene(Scene::create());
    runFrames(2);
    ZRN_UpdateSystem::getInstance()->cancelUpdate(); // would call into the window
    ZRN_UpdateSystem::getInstance()->progressCallback(10, 5, "", "zip");
    // Checks nothing by itself; the test passes by getting here without a crash in the two calls
    // above.
    SUCCEED();
}

} // namespace

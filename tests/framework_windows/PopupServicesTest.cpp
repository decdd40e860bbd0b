/*
 * Drives the static pop-up calls of ZRN_ResWindow (floating messages, the loading overlay and the
 * message boxes) and checks what they leave on the scene. Where a call gives the test no pointer,
 * overlay(), boxes() and floatingMessage() find the window among the scene's children by tag or
 * type. Time moves only when a test calls runFor() or one of its relatives, so time-outs and
 * button callbacks happen at known points between the checks. The last fixture runs no scene, and
 * there the same calls must show nothing.
 */
#include "WindowFixture.h"

#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_ShowLoadingWindow.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"

#include "layout/AnimationManager.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

using namespace engine;

namespace {

class PopupServicesTest : public WindowFixture {
protected:
    ZRN_ShowLoadingWindow* overlay() const
    {
        // A null from getChildByTag() passes through the cast as null, so "no overlay" and "a
        // child of another type under this tag" both read as nullptr.
        return dynamic_cast<ZRN_ShowLoadingWindow*>(scene()->getChildByTag(ZRN_ResWindow::kLoadingTag));
    }
    // Keeps the order of the scene's child list, so comparing the result with {first, second}
    // checks the stacking as well as the count.
    std::vector<ZRN_LayerDialogMessage*> boxes() const
    {
        std::vector<ZRN_LayerDialogMessage*> found;
        for (Node* child : scene()->getChildren())
            if (auto* box = dynamic_cast<ZRN_LayerDialogMessage*>(child))
                found.push_back(box);
        return found;
    }
    // Gives the first match in child order, which identifies a message only while a single one is
    // shown. The search goes by type because a floating message carries no tag.
    ZRN_ShowMessageWindow* floatingMessage() const
    {
        for (Node* child : scene()->getChildren())
            if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
                return message;
        return nullptr;
    }
};

} // namespace

TEST_F(PopupServicesTest, FloatingMessageShowsItsTextAndLeavesWhenItsTimelineEnds)
{
    ZRN_ResWindow::showMessage("背包已满");
    ZRN_ShowMessageWindow* message = floatingMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), ZRN_ResWindow::kMessageZOrder);
    EXPECT_EQ(message->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(message->getTextLabel()->getString(), "背包已满");

    AnimationManager* timelines = message->getAnimationManager();
    ASSERT_NE(timelines, nullptr);
    // The duration comes from the layout's own auto-play sequence, so the test keeps working when
    // the timeline is made longer or shorter.
    const float duration = timelines->getSequenceDuration(timelines->getAutoPlaySequenceName());
    ASSERT_GT(duration, 0.f);
    // Stops short of the end: a 2 s timeline would be checked at 1.8 s. This rules out a message
    // that leaves too early before the wait for its removal begins.
    runFor(duration * 0.9f);
    EXPECT_EQ(floatingMessage(), message);
    EXPECT_TRUE(runUntilRemoved(message, 30));
    // The removed message may already be freed, so the scene is searched again and the old pointer
    // is left alone.
    EXPECT_EQ(floatingMessage(), nullptr);
}

TEST_F(PopupServicesTest, ANewFloatingMessagePushesTheOnesStillShownUpAStrip)
{
    ZRN_ResWindow::showMessage("网络超时");
    ZRN_ShowMessageWindow* first = floatingMessage();
    ASSERT_NE(first, nullptr);
    const float start = first->getPositionY();
    // Lets the first message play part of its timeline, so the push is checked on a message
    // already under way. It must outlast this half second, as three messages are counted below.
    runFor(0.5f);
    ZRN_ResWindow::showMessage("无法获取服务器列表");
    ZRN_ResWindow::showMessage("连接超时");
    std::vector<ZRN_ShowMessageWindow*> shown;
    for (Node* child : scene()->getChildren())
        if (auto* message = dynamic_cast<ZRN_ShowMessageWindow*>(child))
            shown.push_back(message);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], first);
    // Two messages came after the first and one after the second, so they move by two strips and
    // one strip. With a strip of 40 the heights would be start + 80, start + 40 and start. No
    // frame runs before these checks, so the shift has to happen inside showMessage() itself.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), start + 2 * ZRN_ResWindow::kMessageStripHeight);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), start + ZRN_ResWindow::kMessageStripHeight);
    EXPECT_FLOAT_EQ(shown[2]->getPositionY(), start);
}

TEST_F(PopupServicesTest, SecondLoadingOverlayReplacesTheFirstTimeOut)
{
    // The callbacks hold these counters by reference, so no overlay may still be waiting when the
    // test returns; the runs below let the time-out pass first.
    int calledA = 0, calledB = 0;
    ZRN_ResWindow::showLoading(15, [&] { ++calledA; });
    ZRN_ShowLoadingWindow* first = overlay();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), ZRN_ResWindow::kLoadingZOrder);

    runFor(5.f);
    // The second call keeps the same overlay object but puts in its own callback and starts the 15
    // seconds afresh.
    ZRN_ResWindow::showLoading(15, [&] { ++calledB; });
    EXPECT_EQ(overlay(), first);
    EXPECT_EQ(childrenWithTag(ZRN_ResWindow::kLoadingTag), 1);

    // This is 19.9 s after the first call, well past its time-out, but only 14.9 s after the
    // second. An overlay still counting from the first call would be gone by now.
    runFor(14.9f);
    EXPECT_EQ(overlay(), first) << "the second call's 15 seconds have not passed";
    EXPECT_EQ(calledA + calledB, 0);

    // Brings the second call to 15.1 s, just over its limit.
    runFor(0.2f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(calledB, 1);
    // A further 20 s would bring out a late call of the replaced callback or a repeated call of
    // the second one.
    runFor(20.f);
    EXPECT_EQ(calledA, 0);
    EXPECT_EQ(calledB, 1);
}

TEST_F(PopupServicesTest, RemoveLoadingBeforeTheTimeOutCancelsTheCallback)
{
    int timedOut = 0;
    ZRN_ResWindow::showLoading(15, [&] { ++timedOut; });
    runFor(1.f);
    // The same tap is repeated after the removal and then reaches the counter, which proves that
    // it was the overlay, not a badly placed tap, that kept the count at 0 here.
    tapAtHeight(500.f);
    EXPECT_EQ(counter()->touches, 0) << "the overlay claims touches";

    ZRN_ResWindow::removeLoading();
    EXPECT_EQ(overlay(), nullptr);
    // Removing when no overlay is left must do nothing, so callers need not check first.
    ZRN_ResWindow::removeLoading();
    // Makes 21 s in all since showLoading(), beyond the 15 s at which the callback would have been
    // due.
    runFor(20.f);
    EXPECT_EQ(timedOut, 0);
    tapAtHeight(500.f);
    EXPECT_EQ(counter()->touches, 1);
}

TEST_F(PopupServicesTest, LoadingOverlayIsCentredAndReplaysItsTimeline)
{
    ZRN_ResWindow::showLoading(15, nullptr);
    ZRN_ShowLoadingWindow* window = overlay();
    ASSERT_NE(window, nullptr);
    Node* root = window->getRootNode();
    Rect box = root->getBoundingBox();
    // The expected centre (320, 568) is the middle of a 640 by 1136 area.
    EXPECT_FLOAT_EQ(box.getMidX(), 320.f);
    EXPECT_FLOAT_EQ(box.getMidY(), 568.f);

    // Time passes first so that the sequence found running after the second call comes from a
    // replay and is not left over from the first call.
    runFor(2.f);
    EXPECT_EQ(window->getAnimationManager()->getRunningSequenceName(), "");
    ZRN_ResWindow::showLoading(15, nullptr);
    EXPECT_EQ(window->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    // Counted from the second call; 17.1 s have passed since the first.
    runFor(15.1f);
    EXPECT_EQ(overlay(), nullptr) << "an empty callback still removes the overlay";
}

TEST_F(PopupServicesTest, TwoMessageBoxesAreBothShownTheSecondOnTop)
{
    int firstPressed = 0, secondPressed = 0;
    ZRN_LayerDialogMessage* first =
        ZRN_ResWindow::showMessage("提示", "第一个", "确定", [&](ZRN_LayerDialogMessage*) { ++firstPressed; });
    ZRN_LayerDialogMessage* second =
        ZRN_ResWindow::showMessage("提示", "第二个", "确定", [&](ZRN_LayerDialogMessage*) { ++secondPressed; });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(boxes(), (std::vector<ZRN_LayerDialogMessage*>{first, second}));
    EXPECT_EQ(childrenWithTag(ZRN_ResWindow::kMessageBoxTag), 2);
    EXPECT_EQ(first->getLocalZOrder(), ZRN_ResWindow::kMessageZOrder);

    // The upper box is closed first. The lower one lies beneath it with a button of its own, and
    // its callback must not run for this tap.
    tapNode(second->getMiddleButton());
    EXPECT_EQ(secondPressed, 1);
    EXPECT_EQ(firstPressed, 0);
    EXPECT_EQ(boxes(), (std::vector<ZRN_LayerDialogMessage*>{first}));
    tapNode(first->getMiddleButton());
    EXPECT_EQ(firstPressed, 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(PopupServicesTest, BoxesLieAboveTheLoadingOverlay)
{
    // The overlay claims touches and is already up when the box appears, so the press counted
    // below can only get through if the box lies above it.
    ZRN_ResWindow::showLoading(15, nullptr);
    int pressed = 0;
    ZRN_LayerDialogMessage* box =
        ZRN_ResWindow::showMessage("提示", "连接中断", "重试", [&](ZRN_LayerDialogMessage*) { ++pressed; });
    ASSERT_NE(box, nullptr);
    tapNode(box->getMiddleButton());
    EXPECT_EQ(pressed, 1);
    EXPECT_NE(overlay(), nullptr);
}

TEST_F(PopupServicesTest, OneButtonBoxShowsTheMiddleButtonWithItsTitle)
{
    // The callback is handed the box it belongs to, so one handler can serve several boxes and
    // tell them apart.
    ZRN_LayerDialogMessage* seen = nullptr;
    ZRN_LayerDialogMessage* box =
        ZRN_ResWindow::showMessage("标题", "内容", "知道了", [&](ZRN_LayerDialogMessage* b) { seen = b; });
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), "标题");
    EXPECT_TRUE(box->getMiddleButton()->isVisible());
    EXPECT_FALSE(box->getLeftButton()->isVisible());
    EXPECT_FALSE(box->getRightButton()->isVisible());
    Label* title = box->getMiddleButton()->getTitleLabel();
    EXPECT_EQ(title->getString(), "知道了");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 28.f);

    // The content label is itself the scroll view's container, not a child of it, hence the cast
    // on getContainer().
    auto* content = dynamic_cast<Label*>(box->getScrollView()->getContainer());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getString(), "内容");
    EXPECT_FLOAT_EQ(content->getSystemFontSize(), 24.f);

    tapNode(box->getMiddleButton());
    EXPECT_EQ(seen, box);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(PopupServicesTest, TwoButtonBoxKeepsTheLayoutTitleForANullOneAndClosesWithoutCallbacks)
{
    int left = 0, right = 0;
    ZRN_LayerDialogMessage* box = ZRN_ResWindow::showMessage(
        "退出", "确定要退出游戏吗？", nullptr, "再玩一会", [&](ZRN_LayerDialogMessage*) { ++left; },
        [&](ZRN_LayerDialogMessage*) { ++right; });
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getMiddleButton()->isVisible());
    EXPECT_TRUE(box->getLeftButton()->isVisible());
    // The call passed null for the left title, so the button keeps the text its layout gave it.
    EXPECT_EQ(box->getLeftButton()->getTitleForState(ControlState::Normal), "确定");
    // Titles are read per state, so the new one has to be set for all four; setting Normal alone
    // could bring back the layout's text while the button is pressed or disabled.
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled, ControlState::Selected})
        EXPECT_EQ(box->getRightButton()->getTitleForState(state), "再玩一会");

    // Closing this way takes the box off the scene without counting as an answer, so neither
    // button's callback runs.
    box->onCloseClick(nullptr);
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(left + right, 0);
}

// Builds on EngineFixture instead of WindowFixture so that no scene is running, which the test
// asserts before it relies on it.
class PopupServicesWithoutSceneTest : public EngineFixture {};

TEST_F(PopupServicesWithoutSceneTest, NothingIsShown)
{
    // With the resource path set, the null results below are due to the absent scene and not to
    // layouts that can't be found.
    FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ASSERT_EQ(director()->getRunningScene(), nullptr);
    ZRN_ResWindow::showMessage("x");
    ZRN_ResWindow::showLoading(15, nullptr);
    ZRN_ResWindow::removeLoading();
    EXPECT_EQ(ZRN_ResWindow::showMessage("a", "b", "c", nullptr), nullptr);
    EXPECT_EQ(ZRN_ResWindow::showMessage("a", "b", "c", "d", nullptr, nullptr), nullptr);
    // Runs a frame so that anything the calls might have left scheduled would come to light.
    runFrames(1);
}

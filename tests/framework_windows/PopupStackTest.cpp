/*
 * Checks which pop-up shows its contents when several are open at once. A pop-up covered by
 * another one hides its contents but keeps its blocker, and shows them again once nothing covers
 * it. The tests stack message boxes or probe windows, close them in different orders and read the
 * result from the visibility of captions, titles and buttons. Windows without a veil and the
 * loading overlay stand outside this rule: they neither hide a pop-up nor are hidden by one.
 */
#include "ProbeWindow.h"
#include "WindowFixture.h"

#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerUnTouchable.h"
#include "framework/windows/ZRN_ShowLoadingWindow.h"

#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

using namespace engine;

namespace {

// Both layouts are opened with the full-screen blocker, so the blocker alone doesn't make a
// pop-up; the "veil" node in this layout makes the difference.
constexpr const char* kPopup = "res/probe_popup.ccbi";
constexpr const char* kPlainWindow = "res/probe_binding.ccbi";

class PopupStackTest : public WindowFixture {
protected:
    ProbeWindow* popup() { return ProbeWindow::create(kPopup, ZRN_ResWindow::kBlockerFullScreen); }

    // Asks for visibility in the tree, because the caption's own flag can stay true while a node
    // above it is hidden.
    static bool shows(const ProbeWindow* window) { return window->m_pLabelCaption->isVisibleInTree(); }
    // Searches direct children only, which is where a window keeps its blocker, beside the layout
    // root. Null means the window has none.
    static Node* blockerOf(const ZRN_ResWindow* window)
    {
        for (Node* child : window->getChildren())
            if (dynamic_cast<ZRN_LayerUnTouchable*>(child))
                return child;
        return nullptr;
    }
};

} // namespace

TEST_F(PopupStackTest, AMessageBoxOverAnotherHidesTheLowerOnesTextUntilItCloses)
{
    ZRN_LayerDialogMessage* first = ZRN_ResWindow::showMessage("第一个", "内容", "确定", nullptr);
    ZRN_LayerDialogMessage* second = ZRN_ResWindow::showMessage("第二个", "内容", "确定", nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isPopup());
    EXPECT_FALSE(first->getTitleLabel()->isVisibleInTree()) << "the lower box's title under the upper one's veil";
    EXPECT_FALSE(first->getMiddleButton()->isVisibleInTree());
    EXPECT_TRUE(second->getTitleLabel()->isVisibleInTree());
    ASSERT_NE(blockerOf(first), nullptr);
    EXPECT_TRUE(blockerOf(first)->isVisibleInTree()) << "the covered box keeps its blocker";

    // The box was opened with a null callback; its button must close it all the same.
    tapNode(second->getMiddleButton());
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_TRUE(first->getTitleLabel()->isVisibleInTree());
    EXPECT_TRUE(first->getMiddleButton()->isVisibleInTree());
    EXPECT_FALSE(first->isCovered());
}

TEST_F(PopupStackTest, OnlyTheTopmostOfSeveralShowsWhereverItIsPushed)
{
    // Where the upper pop-up goes: on the scene, as a child window of the lower one, or into the
    // lower one's own layout.
    enum class Place { Scene, ChildWindow, InsideLayout };
    // Each round makes its own pair and pops both, so the three placements don't affect one
    // another.
    for (Place place : {Place::Scene, Place::ChildWindow, Place::InsideLayout}) {
        SCOPED_TRACE(static_cast<int>(place));
        ProbeWindow* lower = popup();
        ProbeWindow* upper = popup();
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        scene()->addChild(lower);
        if (place == Place::Scene)
            scene()->addChild(upper);
        else if (place == Place::ChildWindow)
            lower->pushWindow(upper);
        else
            lower->getRootNode()->addChild(upper);
        // In the InsideLayout case the upper window is a child of the lower one's root. Hiding
        // that root as a whole would hide the upper window too, so the lower one's contents have
        // to be hidden around it.
        EXPECT_FALSE(shows(lower));
        EXPECT_TRUE(shows(upper));
        EXPECT_TRUE(upper->m_pBtnOk->isVisibleInTree());

        upper->popWindow();
        EXPECT_TRUE(shows(lower));
        // The veil must come back with the rest, or the uncovered pop-up would no longer dim what
        // lies under it.
        EXPECT_TRUE(lower->getRootNode()->getChildByName("veil")->isVisible());
        lower->popWindow();
    }
}

TEST_F(PopupStackTest, ClosingTheMiddleOfThreeLeavesTheBottomOneCovered)
{
    ProbeWindow* bottom = popup();
    ProbeWindow* middle = popup();
    ProbeWindow* top = popup();
    ASSERT_TRUE(bottom && middle && top);
    scene()->addChild(bottom);
    scene()->addChild(middle);
    scene()->addChild(top);
    EXPECT_TRUE(shows(top));
    EXPECT_FALSE(shows(middle));
    EXPECT_FALSE(shows(bottom));

    // The bottom window loses its direct neighbour but still lies under the top one. Uncovering
    // the next window down on every close would show it too early; what counts is whether any
    // pop-up remains above.
    middle->popWindow();
    EXPECT_TRUE(shows(top));
    EXPECT_FALSE(shows(bottom));
    top->popWindow();
    EXPECT_TRUE(shows(bottom));
}

TEST_F(PopupStackTest, PopupsAddedBeforeTheSceneRunsAreStackedWhenItEnters)
{
    Scene* next = Scene::create();
    ProbeWindow* lower = popup();
    ProbeWindow* upper = popup();
    ASSERT_TRUE(lower && upper);
    // This scene isn't running yet, so both windows still show after being added. Covering is
    // worked out when runScene() makes them enter, with the later child on top.
    next->addChild(lower);
    next->addChild(upper);
    EXPECT_TRUE(shows(lower)) << "nothing is decided off the running tree";
    runScene(next);
    EXPECT_FALSE(shows(lower));
    EXPECT_TRUE(shows(upper));
}

TEST_F(PopupStackTest, WindowsThatAreNotPopupsAndTheLoadingOverlayStayShown)
{
    ProbeWindow* plain = ProbeWindow::create(kPlainWindow, ZRN_ResWindow::kBlockerFullScreen);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isPopup()) << "no veil";
    scene()->addChild(plain);
    ZRN_LayerDialogMessage* box = ZRN_ResWindow::showMessage("提示", "内容", "确定", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(plain->m_pLabelCaption->isVisibleInTree()) << "a window under a pop-up is dimmed, not hidden";

    ZRN_ResWindow::showLoading(15, nullptr);
    auto* overlay = dynamic_cast<ZRN_ShowLoadingWindow*>(scene()->getChildByTag(ZRN_ResWindow::kLoadingTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isPopup());
    EXPECT_TRUE(box->getTitleLabel()->isVisibleInTree()) << "the box waiting on a reply stays shown";
    ZRN_ResWindow::removeLoading();
}

TEST_F(PopupStackTest, WhatTheLowerPopupHadHiddenStaysHiddenWhenItShowsAgain)
{
    ProbeWindow* lower = popup();
    ProbeWindow* upper = popup();
    ASSERT_TRUE(lower && upper);
    // Hidden before the window is ever covered. Uncovering must restore the earlier state, not
    // switch every node on.
    lower->m_pBtnOk->setVisible(false);
    scene()->addChild(lower);
    scene()->addChild(upper);
    upper->popWindow();
    EXPECT_TRUE(shows(lower));
    // Reads the button's own flag, since that is what a careless restore would overwrite.
    EXPECT_FALSE(lower->m_pBtnOk->isVisible());
}

/*
 * Checks which part of the screen a window's touch blocker covers. Taps are made at chosen heights
 * above a counter at the bottom of the scene, and the count rises only when nothing over it
 * swallows the touch; one test reads the blockers' boxes directly instead. Heights run from the
 * bottom of a 640 by 1136 screen, and the strips left open are 100 points high.
 */
#include "ProbeWindow.h"
#include "WindowFixture.h"

#include "framework/windows/ZRN_InputLayerEditbox.h"
#include "framework/windows/ZRN_LayerUnTouchable.h"

using namespace engine;

namespace {

class TouchBlockerTest : public WindowFixture {};

struct BlockerCase {
    int mode;
    float y;
    bool passes;
};

} // namespace

TEST_F(TouchBlockerTest, ModesLetTouchesThroughOutsideTheirArea)
{
    // The middle blocker starts at 100 and is 936 high, so it ends at 1036: taps at 100 and 1036
    // are held, while 99 and 1037 go through.
    const BlockerCase cases[] = {
        {ZRN_ResWindow::kBlockerFullScreen, 0.f, false},
        {ZRN_ResWindow::kBlockerFullScreen, 1136.f, false},
        {ZRN_ResWindow::kBlockerNone, 500.f, true},
        {ZRN_ResWindow::kBlockerAllButBottom, 99.f, true},
        {ZRN_ResWindow::kBlockerAllButBottom, 100.f, false},
        {ZRN_ResWindow::kBlockerAllButBottom, 1136.f, false},
        {ZRN_ResWindow::kBlockerAllButTopAndBottom, 99.f, true},
        {ZRN_ResWindow::kBlockerAllButTopAndBottom, 100.f, false},
        {ZRN_ResWindow::kBlockerAllButTopAndBottom, 1036.f, false},
        {ZRN_ResWindow::kBlockerAllButTopAndBottom, 1037.f, true},
        {3, 500.f, true},
    };
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " at y " + std::to_string(c.y));
        ProbeWindow* w = ProbeWindow::create("res/probe_second.ccbi", c.mode);
        ASSERT_NE(w, nullptr);
        scene()->addChild(w);
        // The counter adds up over the whole loop, so a case looks at the difference.
        const int before = counter()->touches;
        tapAtHeight(c.y);
        EXPECT_EQ(counter()->touches - before, c.passes ? 1 : 0);
        // Closed before the next case, whose tap would otherwise meet this blocker too.
        w->popWindow();
    }
}

TEST_F(TouchBlockerTest, BlockerGeometryFollowsTheScreen)
{
    ZRN_LayerUnTouchable* whole = ZRN_LayerUnTouchable::create();
    ZRN_LayerUnTouchable* top = ZRN_LayerUnTouchable::create1();
    ZRN_LayerUnTouchable* middle = ZRN_LayerUnTouchable::create12();
    EXPECT_EQ(whole->getContentSize(), Size(640.f, 1136.f));
    EXPECT_EQ(whole->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(top->getContentSize(), Size(640.f, 1036.f));
    EXPECT_EQ(top->getPosition(), Vec2(0.f, 100.f));
    EXPECT_EQ(middle->getContentSize(), Size(640.f, 936.f));
    EXPECT_EQ(middle->getPosition(), Vec2(0.f, 100.f));
    EXPECT_EQ(whole->getOpacity(), 0) << "draws nothing visible";
    middle->buttom();
    EXPECT_EQ(middle->getPosition(), Vec2(0.f, 0.f));
}

TEST_F(TouchBlockerTest, InputBoxLeavesTheBottomStripTouchable)
{
    ZRN_InputLayerEditbox* box = ZRN_InputLayerEditbox::create();
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);
    tapAtHeight(50.f);
    EXPECT_EQ(counter()->touches, 1);
    // The count stays at 1 because this tap lands above the open strip.
    tapAtHeight(150.f);
    EXPECT_EQ(counter()->touches, 1);
}

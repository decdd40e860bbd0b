/*
 * Opens the pop-up windows in a test scene, presses their buttons by tap or by calling the
 * handlers directly, and checks scroll position, callbacks and removal. A box counts as closed
 * when its parent is null. In the message, tips and detail boxes the pressed button runs its
 * callback and the box then closes; in the input box a callback, if set, decides about closing.
 * Several tests let a callback change the very box that is calling it, which fixes what a handler
 * may still rely on once the callback returns.
 */
#include "WindowFixture.h"

#include "framework/windows/ZRN_ConmanLayerDetail.h"
#include "framework/windows/ZRN_InputLayerEditbox.h"
#include "framework/windows/ZRN_LabelColorSource.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/windows/ZRN_LayerTipsMessage.h"

#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

using namespace engine;

namespace {

// Colour lists where every entry names its list and index.
class FakeColorSource : public ZRN_LabelColorSource {
public:
    // Red tells the list and blue the index, so (40, 0, 0) is the first entry for text on a deep
    // background. The index is cut to eight bits: 256 would look like 0.
    Color4B getCorlorByLightBGItem(uint16_t i) const override { return Color4B(10, 0, static_cast<uint8_t>(i), 255); }
    Color4B getCorlorByDeepBGItem(uint16_t i) const override { return Color4B(20, 0, static_cast<uint8_t>(i), 255); }
    Color4B getCorlorByLightBGText(uint16_t i) const override { return Color4B(30, 0, static_cast<uint8_t>(i), 255); }
    Color4B getCorlorByDeepBGText(uint16_t i) const override { return Color4B(40, 0, static_cast<uint8_t>(i), 255); }
    Color4B getCorlorByOutLine(uint16_t i) const override { return Color4B(50, 0, static_cast<uint8_t>(i), 255); }
};

class DialogsTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ZRN_LabelColorSource::install(&m_colors);
    }
    void TearDown() override
    {
        // The source is a member of this fixture, so it has to be taken out before the fixture is
        // destroyed.
        ZRN_LabelColorSource::uninstall(&m_colors);
        WindowFixture::TearDown();
    }

    // Opens a box with a single button, the one getMiddleButton returns. Passing nullptr gives a
    // box without a callback.
    ZRN_LayerDialogMessage* openBox(const ZRN_ResWindow::DialogCallback& onMiddle)
    {
        return ZRN_ResWindow::showMessage("提示", "内容", "确定", onMiddle);
    }

    FakeColorSource m_colors;
};

// Forty sentences of nine characters, 360 in all and without a line break, so more than one line
// in a label can only come from wrapping.
std::string longText()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "江湖路远，侠客游。";
    return text;
}

// The offset at which the top edges of content and view meet, counted from the lower edge. Content
// 600 high in a view of 250 gives 250 - 600 = -350: the 350 that do not fit hang below the view,
// and the first line shows.
float expectedTopOffset(ScrollView* view, Node* content)
{
    return view->getViewSize().height - content->getContentSize().height;
}

} // namespace

TEST_F(DialogsTest, LongContentWrapsAtTheViewWidthAndShowsItsFirstLine)
{
    ZRN_LayerDialogMessage* box = ZRN_ResWindow::showMessage("公告", longText().c_str(), "确定", nullptr);
    ASSERT_NE(box, nullptr);
    ScrollView* view = box->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(500.f, 250.f)) << "the content area's size";
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::Vertical);
    EXPECT_EQ(box->getViewSize(), view->getViewSize());

    auto* label = dynamic_cast<Label*>(view->getContainer());
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 500.f);
    EXPECT_GT(label->getContentSize().height, 250.f);
    EXPECT_GT(label->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, expectedTopOffset(view, label));
    EXPECT_EQ(label->getTextColor(), Color4B(40, 0, 0, 255)) << "text on the dark panel, first colour";
}

TEST_F(DialogsTest, ShowMessageRefusesNullAndLeavesOtherNodesAsTheyAre)
{
    // The box is not added to a scene here, so its content can be set before it is shown.
    ZRN_LayerDialogMessage* box = ZRN_LayerDialogMessage::create();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->setShowMessage(nullptr));
    Node* panel = Node::create();
    // A plain node is no label, so its width of 300 must not be stretched to the view's 500. It
    // still starts at its top, at 250 - 600 = -350.
    panel->setContentSize(Size(300.f, 600.f));
    EXPECT_TRUE(box->setShowMessage(panel));
    EXPECT_EQ(panel->getContentSize(), Size(300.f, 600.f));
    EXPECT_FLOAT_EQ(box->getScrollView()->getContentOffset().y, 250.f - 600.f);
}

TEST_F(DialogsTest, ACallbackMayCloseItsOwnBoxAndOpenAnother)
{
    ZRN_LayerDialogMessage* next = nullptr;
    // The callback closes the box that is calling it and opens another with the same tag. Whatever
    // the handler does after the callback must therefore concern its own box and not the tag, or
    // the new box would be removed as well.
    ZRN_LayerDialogMessage* box = openBox([&](ZRN_LayerDialogMessage* self) {
        self->popWindow();
        next = openBox(nullptr);
    });
    ASSERT_NE(box, nullptr);
    tapNode(box->getMiddleButton());
    runFrames(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getParent(), scene()) << "the box the callback opened stays";
    EXPECT_EQ(childrenWithTag(ZRN_ResWindow::kMessageBoxTag), 1);

    // A callback that removes every box by tag, its own among them.
    ZRN_LayerDialogMessage* sweeper = openBox([&](ZRN_LayerDialogMessage*) {
        // Two boxes bear the tag by now, the one left from above and the sweeper itself.
        // removeChildByTag takes one child per call, hence the loop.
        while (scene()->getChildByTag(ZRN_ResWindow::kMessageBoxTag))
            scene()->removeChildByTag(ZRN_ResWindow::kMessageBoxTag);
    });
    ASSERT_NE(sweeper, nullptr);
    // When the callback returns, the box has already lost its parent, so the handler's own closing
    // step has to cope with a box that is in no scene.
    sweeper->onConfirmClicked2(nullptr, ControlEvent::TouchUpInside);
    runFrames(1);
    EXPECT_EQ(childrenWithTag(ZRN_ResWindow::kMessageBoxTag), 0);
}

TEST_F(DialogsTest, ACallbackMayReplaceTheCallbacksOfItsBox)
{
    int calls = 0;
    ZRN_LayerDialogMessage* box = ZRN_ResWindow::showMessage("提示", "内容", "左", "右", nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    // Replaces the null callbacks given to showMessage. The left one then replaces itself while it
    // is still running, so the handler must not depend on the stored callback staying unchanged
    // during the call.
    box->setShowDetail("左", "右", Node::create(),
                       [&](ZRN_LayerDialogMessage* self) {
                           ++calls;
                           self->setShowDetail("a", "b", Node::create(), nullptr, nullptr, nullptr);
                       },
                       nullptr, nullptr);
    tapNode(box->getLeftButton());
    EXPECT_EQ(calls, 1);
    // The box closes although the callbacks it holds by now are null.
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(DialogsTest, EachTwoButtonHandlerCallsOnlyItsOwnCallback)
{
    struct Case {
        const char* name;
        std::function<void(ZRN_LayerDialogMessage*)> press;
        int left, right, close;
    };
    const Case cases[] = {
        {"left", [](ZRN_LayerDialogMessage* b) { b->onConfirmClicked(nullptr, ControlEvent::TouchUpInside); }, 1, 0, 0},
        {"right", [](ZRN_LayerDialogMessage* b) { b->onBackClicked(nullptr, ControlEvent::TouchUpInside); }, 0, 1, 0},
        {"close", [](ZRN_LayerDialogMessage* b) { b->onCloseClick(nullptr); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New counters and a new box for each round, so a callback run by the wrong handler shows
        // as a 1 where the case expects 0.
        int left = 0, right = 0, close = 0;
        ZRN_LayerDialogMessage* box = ZRN_LayerDialogMessage::create();
        ASSERT_NE(box, nullptr);
        // The box needs a parent first, or the null parent checked at the end of the round would
        // prove nothing.
        scene()->addChild(box, ZRN_ResWindow::kMessageZOrder, ZRN_ResWindow::kMessageBoxTag);
        // Null titles are enough here, because the handlers are called directly and no button has
        // to be found by its text.
        box->setShowDetail(nullptr, nullptr, Node::create(), [&](ZRN_LayerDialogMessage*) { ++left; },
                           [&](ZRN_LayerDialogMessage*) { ++right; }, [&](ZRN_LayerDialogMessage*) { ++close; });
        c.press(box);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(close, c.close);
        EXPECT_EQ(box->getParent(), nullptr);
    }
}

TEST_F(DialogsTest, TipsBoxButtonsCallTheirCallbacksThenClose)
{
    struct Case {
        const char* name;
        std::function<void(ZRN_LayerTipsMessage*)> press;
        int confirm, back, close;
    };
    const Case cases[] = {
        {"confirm", [](ZRN_LayerTipsMessage* t) { t->onConfirmClicked(nullptr, ControlEvent::TouchUpInside); }, 1, 0, 0},
        {"back", [](ZRN_LayerTipsMessage* t) { t->onBackClicked(nullptr, ControlEvent::TouchUpInside); }, 0, 1, 0},
        {"close", [](ZRN_LayerTipsMessage* t) { t->onCloseClick(nullptr); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int confirm = 0, back = 0, close = 0;
        ZRN_LayerTipsMessage* tips = ZRN_ResWindow::initialised(new ZRN_LayerTipsMessage());
        ASSERT_NE(tips, nullptr);
        scene()->addChild(tips, ZRN_ResWindow::kMessageZOrder);
        // Stays null in the back and close rounds. The last check of the round thus covers both
        // that confirm received this very box and that the other buttons did not run it.
        ZRN_LayerTipsMessage* seen = nullptr;
        EXPECT_TRUE(tips->setShowDetail(
            [&](ZRN_LayerTipsMessage* t) {
                ++confirm;
                seen = t;
            },
            [&](ZRN_LayerTipsMessage*) { ++back; }, [&](ZRN_LayerTipsMessage*) { ++close; }));
        c.press(tips);
        EXPECT_EQ(confirm, c.confirm);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(close, c.close);
        EXPECT_EQ(tips->getParent(), nullptr);
        EXPECT_EQ(seen, c.confirm ? tips : nullptr);
    }
}

TEST_F(DialogsTest, TipsBoxWithoutCallbacksOnlyCloses)
{
    ZRN_LayerTipsMessage* tips = ZRN_ResWindow::initialised(new ZRN_LayerTipsMessage());
    ASSERT_NE(tips, nullptr);
    scene()->addChild(tips);
    // setShowDetail was not called, so the handler has no callback to run and must still reach the
    // closing step.
    tips->onConfirmClicked(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(tips->getParent(), nullptr);
}

TEST_F(DialogsTest, DetailBoxShowsItsNodeFromTheTopAndClosesOnOk)
{
    ZRN_ConmanLayerDetail* detail = ZRN_ConmanLayerDetail::create();
    ASSERT_NE(detail, nullptr);
    scene()->addChild(detail);
    EXPECT_EQ(detail->getPanelContentSize(), Size(520.f, 600.f));
    EXPECT_EQ(detail->getScrollView()->getViewSize(), detail->getPanelContentSize());

    detail->setTitle("公告");
    EXPECT_EQ(detail->getTitleLabel()->getString(), "公告");
    detail->setOkayTitle("进入游戏");
    // The title has to be set for all four states, or the button would change its wording when
    // pressed or disabled.
    for (ControlState state :
         {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled, ControlState::Selected})
        EXPECT_EQ(detail->getOkayButton()->getTitleForState(state), "进入游戏");

    Node* notice = Node::create();
    // With 1500 in a panel of 600 the top shows at 600 - 1500 = -900.
    notice->setContentSize(Size(520.f, 1500.f));
    detail->setDetailNode(notice);
    EXPECT_EQ(detail->getScrollView()->getContainer(), notice);
    EXPECT_FLOAT_EQ(detail->getScrollView()->getContentOffset().y, 600.f - 1500.f);
    // Offsets from -900, the top, to 0, the bottom, keep the panel filled. -300 lies between them
    // and differs from the starting offset, so reading it back proves the move.
    detail->setConetentOffset(Vec2(0.f, -300.f));
    EXPECT_FLOAT_EQ(detail->getScrollView()->getContentOffset().y, -300.f);

    int okays = 0;
    // The callback only counts and leaves the box alone, so the null parent below is the work of
    // the button's handler.
    detail->setOkayCallBack([&] { ++okays; });
    tapNode(detail->getOkayButton());
    EXPECT_EQ(okays, 1);
    EXPECT_EQ(detail->getParent(), nullptr);
}

TEST_F(DialogsTest, InputBoxHandsOverItsTextAndTheCallbackDecidesToClose)
{
    ZRN_InputLayerEditbox* box = ZRN_InputLayerEditbox::create();
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);
    box->setEditboxPlaceHolder("输入指令");
    EXPECT_STREQ(box->getEditBox()->getPlaceHolder(), "输入指令");

    std::vector<std::string> received;
    // The text is copied into a string at once, so the list does not depend on how long the
    // pointer stays valid. Only a text that is not empty pops the window.
    box->setConfirmCallBack([&](const char* text, ZRN_InputLayerEditbox* self) {
        received.push_back(text);
        if (*text)
            self->popWindow();
    });
    tapNode(box->getOkayButton());
    EXPECT_EQ(received, (std::vector<std::string>{""}));
    EXPECT_EQ(box->getParent(), scene()) << "an empty text keeps the box open";

    box->getEditBox()->setText("/gold 100");
    // The same box is tapped again without setting anything anew: the callback has to survive a
    // press that left the box open.
    tapNode(box->getOkayButton());
    EXPECT_EQ(received, (std::vector<std::string>{"", "/gold 100"}));
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(DialogsTest, InputBoxWithoutCallbackCloses)
{
    ZRN_InputLayerEditbox* box = ZRN_InputLayerEditbox::create();
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);
    // Nothing has been typed, yet the box closes: keeping it open on an empty text was the
    // callback's choice in the test above, not a rule of the box.
    box->onConfirmClicked2(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(DialogsTest, RuleBoxShowsItsRuleFromTheTopAndCloses)
{
    ZRN_LayerFunctionRule* rule = ZRN_ResWindow::initialised(new ZRN_LayerFunctionRule());
    ASSERT_NE(rule, nullptr);
    scene()->addChild(rule);
    EXPECT_EQ(rule->getViewSize(), Size(520.f, 700.f));
    // A refused null must leave the box usable, as the next call sets a real node.
    EXPECT_FALSE(rule->setRuleNode(nullptr));

    // The width equals the view's and the height of 0 sets no limit, so the label wraps at 520 and
    // grows as tall as its text needs.
    Label* text = Label::createWithSystemFont(longText(), "", 24, Size(520.f, 0.f));
    ASSERT_TRUE(rule->setRuleNode(text));
    EXPECT_EQ(rule->getScrollView()->getContainer(), text);
    EXPECT_FLOAT_EQ(rule->getScrollView()->getContentOffset().y, expectedTopOffset(rule->getScrollView(), text));

    rule->onCloseClick(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(rule->getParent(), nullptr);
}

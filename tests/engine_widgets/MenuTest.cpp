/*
 * Sends simulated touches through the event dispatcher to menus and control buttons and checks who
 * reacts and in what order. A layer underneath counts the touches that get through, while the
 * click hook and the handlers write to one shared log, so their relative order can be read from
 * it. The layer is added to the scene before the menu and the button, which therefore get a touch
 * first. The button tests reuse the menu scene.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/MenuItemLabel.h"

using namespace engine;

// A scene with a touch-recording layer under a menu of one 64x32 item centred at (100, 100).
class Menus : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Scene* scene = runScene();
        below = Layer::create();
        scene->addChild(below);
        auto* l = EventListenerTouchOneByOne::create();
        // The layer claims and swallows what it gets; its counter therefore rises once for each
        // touch that nothing above it swallowed.
        l->setSwallowTouches(true);
        l->onTouchBegan = [this](Touch*, Event*) {
            ++belowTouches;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, below);
        holder = Node::create();
        scene->addChild(holder);
        // The lambda reads the item member when it runs, not when it is created, so it may compare
        // the sender with a pointer that is still being assigned here.
        item = MenuItemImage::create("images/rgba_64x32.png", "images/rgb_20x10.png",
                                     [this](Ref* sender) { log.push_back(sender == item ? "item" : "other"); });
        item->setPosition(Vec2(100, 100));
        item->setTag(42);
        menu = Menu::createWithItems({item});
        holder->addChild(menu);
        // Writes to the same log as the handlers; that is how the tests see that the click comes
        // first.
        director()->getEventDispatcher()->setClickHook([this](int tag) { log.push_back("click " + std::to_string(tag)); });
    }

    // Plain pointers: the nodes are held by the scene tree, and removing one from it can leave its
    // pointer dangling.
    Node* below = nullptr;
    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int belowTouches = 0;
    std::vector<std::string> log;
};

TEST_F(Menus, ATapCallsTheClickHookThenTheHandlerAndIsSwallowed) {
    tap(Vec2(100, 100));
    EXPECT_EQ(log, (std::vector<std::string>{"click 42", "item"}));
    EXPECT_EQ(belowTouches, 0);
    tap(Vec2(200, 200));  // no item there: the menu lets it pass
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(Menus, HiddenDisabledOrCoveredMenusTakeNoTouch) {
    // Each case applies one change and then undoes it, so the cases stay independent of their
    // order.
    struct Case {
        const char* what;
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        {"hidden menu", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"hidden ancestor", [&] { holder->setVisible(false); }, [&] { holder->setVisible(true); }},
        {"disabled menu", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"disabled item", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"hidden item", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
    };
    for (const Case& c : cases) {
        log.clear();
        belowTouches = 0;
        c.set();
        tap(Vec2(100, 100));
        EXPECT_TRUE(log.empty()) << c.what;
        // Exactly one touch below: the menu neither acted on it nor swallowed it.
        EXPECT_EQ(belowTouches, 1) << c.what;
        c.reset();
    }
    // Shows that the resets worked and that the silence above came from the changes, not from a
    // broken setup.
    tap(Vec2(100, 100));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Menus, SwallowingCanBeSwitchedOff) {
    // The call reports success; the menu still handles its item but no longer keeps the touch from
    // others.
    EXPECT_TRUE(menu->setTouchesSwallows(false));
    tap(Vec2(100, 100));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(belowTouches, 1);  // the item was pressed and the layer below saw the touch too
}

TEST_F(Menus, EndingOffTheItemActivatesNothingAndPressLooksComeAndGo) {
    touchBegan(Vec2(100, 100));
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Leaving the item clears the selection while the finger is still down, so the end of the
    // touch finds nothing to activate.
    touchMoved(Vec2(300, 300));
    EXPECT_FALSE(item->isSelected());
    touchEnded(Vec2(300, 300));
    EXPECT_TRUE(log.empty());

    item->setActivationStyle(2);
    item->setScale(2.0f);
    touchBegan(Vec2(100, 100));
    // This style shrinks the item to 0.9 of its own scale while pressed, 2.0 * 0.9 = 1.8, and the
    // release must restore 2.0 rather than 1.
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.8f);
    touchEnded(Vec2(100, 100));
    EXPECT_FLOAT_EQ(item->getScaleX(), 2.0f);
    // Both entries come from the second press; the first one left the log empty.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Menus, ItemRectAndDisabledLooks) {
    // The item is centred on its position: 100 - 32 = 68 and 100 - 16 = 84.
    EXPECT_EQ(item->rect(), Rect(68, 84, 64, 32));
    item->setDisabledImage(Sprite::create("images/gray_4x4.png"));
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());

    MenuItemLabel* text = MenuItemLabel::create(Label::createWithSystemFont("abc", "", 20));
    text->setEnabled(false);
    // A text item has no second image, so being disabled shows in the colour of its label, which
    // returns to white when enabled.
    EXPECT_EQ(text->getLabel()->getColor(), text->getDisabledColor());
    text->setEnabled(true);
    EXPECT_EQ(text->getLabel()->getColor(), Color3B::WHITE);
    EXPECT_EQ(text->getContentSize(), Size(30, 25));
}

TEST_F(Menus, AHandlerMayRemoveItsOwnMenu) {
    // Removes the menu and the item while the item's own handler is still running, so the touch
    // code has to keep them alive until it is done. The test uses neither pointer afterwards.
    item->setCallback([this](Ref*) { holder->removeAllChildren(); });
    tap(Vec2(100, 100));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    tap(Vec2(100, 100));
    // The first tap was swallowed by the menu; the second finds it gone and reaches the layer.
    EXPECT_EQ(belowTouches, 1);
}

// Adds a 100 x 40 button at (300, 300), away from the menu item, with one handler for a release
// inside and one for a release outside.
class Buttons : public Menus {
protected:
    void SetUp() override {
        Menus::SetUp();
        button = ControlButton::create("确定", "", 20);
        button->setPreferredSize(Size(100, 40));
        button->setPosition(Vec2(300, 300));
        button->setTag(7);
        button->addHandlerForControlEvents([this](Ref*, ControlEvent) { log.push_back("up inside"); },
                                           ControlEvent::TouchUpInside);
        button->addHandlerForControlEvents([this](Ref*, ControlEvent) { log.push_back("up outside"); },
                                           ControlEvent::TouchUpOutside);
        director()->getRunningScene()->addChild(button);
    }
    ControlButton* button = nullptr;
};

TEST_F(Buttons, TouchUpInsideCallsTheClickHookFirst) {
    tap(Vec2(300, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"click 7", "up inside"}));
    log.clear();
    touchBegan(Vec2(300, 300));
    EXPECT_TRUE(button->isHighlighted());
    touchMoved(Vec2(500, 500));
    EXPECT_FALSE(button->isHighlighted());
    touchEnded(Vec2(500, 500));
    // A release outside calls its own handler but does not count as a click, so the hook stays
    // silent.
    EXPECT_EQ(log, std::vector<std::string>{"up outside"});
    log.clear();
    button->setEnabled(false);
    tap(Vec2(300, 300));
    EXPECT_TRUE(log.empty());
    // A disabled button lets the touch pass to the layer, as a disabled menu does.
    EXPECT_EQ(belowTouches, 1);
}

TEST_F(Buttons, TitlesAndLabelsPerStateFallBackToNormal) {
    button->setTitleForState("按下", ControlState::Highlighted);
    // The disabled state was given no title and so answers with the normal one.
    EXPECT_EQ(button->getTitleForState(ControlState::Disabled), "确定");
    touchBegan(Vec2(300, 300));
    EXPECT_EQ(button->getTitleLabel()->getString(), "按下");
    // A cancelled touch must end the highlight too, or the pressed title would stay.
    touchCancelled();
    EXPECT_EQ(button->getTitleLabel()->getString(), "确定");

    Label* big = Label::createWithSystemFont("关闭", "", 28);
    button->setTitleLabelForState(big, ControlState::Normal);
    // The label is used as it is, not copied, and its string becomes the current title.
    EXPECT_EQ(button->getTitleLabel(), big);
    EXPECT_EQ(button->getCurrentTitle(), "关闭");
    // The preferred size still holds, although the new label has a larger font.
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
}

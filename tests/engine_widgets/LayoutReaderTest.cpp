/*
 * Builds real nodes from layouts and checks what reaches the owner, the nodes, the log and the
 * touch handlers. A recording owner stands in for a game screen: the reader reports members to it
 * and asks it for handlers while building, and the tests compare its records afterwards. Where a
 * layout is refused, the reader returns null and keeps the reason in its last error. Tests that
 * replace the log sink put it back before they end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingOwner.h"
#include "WidgetFixture.h"
#include "base/Log.h"
#include "events/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "layout/LayoutReader.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

using namespace engine;

namespace {

// The reader takes shared, immutable bytes, so the string is copied into a vector it can hold on
// to.
std::shared_ptr<const std::vector<unsigned char>> bytes(const std::string& xml) {
    return std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end());
}

}  // namespace

// Adds a recording owner to the widget fixture. The owner is itself a node, so it has to be
// created after the fixture's setup and released before its teardown.
class LayoutReaderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        owner = RecordingOwner::create();
    }
    void TearDown() override {
        // Drops the reference while the engine set up by the base class is still there.
        owner = nullptr;
        WidgetFixture::TearDown();
    }
    // A counted reference, since the owner is never added to a scene that would keep it alive.
    RefPtr<RecordingOwner> owner;
};

TEST_F(LayoutReaderTest, AssignsMembersInReadingOrderWithTheirTagsAndTargets) {
    LayoutReader reader;
    Node* root = reader.readNodeGraphFromFile("layouts/all_kinds.ccbi", owner.get(), Size(640, 1136));
    ASSERT_NE(root, nullptr) << reader.getLastError();
    std::vector<std::string> names;
    for (const auto& m : owner->members) names.push_back(m.name);
    const std::vector<std::string> expected = {"m_pRoot", "m_pNodeContainer", "m_pSprIcon", "m_pScaleBk",
                                               "m_pLabelTitle", "m_pLabelVip", "m_pMenu", "m_pMenuClose",
                                               "m_pBtnOk", "m_pProgress", "m_pParticle", "m_pScroll",
                                               "m_pTable", "m_pEditBox", "m_pTextField", "t"};
    // The same list as in the parser test: members are assigned in document order, parents before
    // their children, so m_pRoot comes first.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(owner->members[0].node, root);
    EXPECT_EQ(owner->members[1].tag, 5);
    EXPECT_EQ(owner->members[7].tag, 10001);
    // The target is the owner unless the layout says otherwise; the last member asks for the root
    // and so gets a different target.
    EXPECT_TRUE(owner->members[7].targetIsOwner);
    EXPECT_EQ(owner->members.back().tag, 10002);
    EXPECT_FALSE(owner->members.back().targetIsOwner);  // bind="root"

    // The indexes follow the list above: 7 is m_pMenuClose, 8 m_pBtnOk, 12 m_pTable and 13
    // m_pEditBox. The casts check that the kind of element decides the class built.
    EXPECT_NE(dynamic_cast<MenuItemImage*>(owner->members[7].node), nullptr);
    EXPECT_NE(dynamic_cast<ControlButton*>(owner->members[8].node), nullptr);
    EXPECT_NE(dynamic_cast<TableView*>(owner->members[12].node), nullptr);
    EXPECT_NE(dynamic_cast<EditBox*>(owner->members[13].node), nullptr);

    // The recorder adds "@root" when the target is not the owner. The last entry has the name of
    // the timeline callback's handler: it goes through the menu resolver, after the handlers of
    // the nodes.
    const std::vector<std::string> resolved = {"menu:onCloseClicked", "menu:onMoreClicked@root",
                                               "control:onOkClicked", "menu:onShown"};
    EXPECT_EQ(owner->resolved, resolved);
    AnimationManager* timelines = reader.getAnimationManager();
    ASSERT_NE(timelines, nullptr);
    EXPECT_EQ(timelines->getSequenceNames(), (std::vector<std::string>{"Default Timeline", "close"}));
    // The default timeline is marked autoplay, so it is already running when the reader returns.
    EXPECT_EQ(timelines->getRunningSequenceName(), "Default Timeline");
}

TEST_F(LayoutReaderTest, PropertiesReachTheNodes) {
    LayoutReader reader;
    Node* root = reader.readNodeGraphFromFile("layouts/all_kinds.ccbi", owner.get(), Size(640, 1136));
    ASSERT_NE(root, nullptr) << reader.getLastError();
    // The root fills the size passed to the reader, and the sizes and positions below derive from
    // it: (320, 568) is half of 640 x 1136, and the shade has the full width and half the height.
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));
    Node* plain = root->getChildByName("plain");
    EXPECT_EQ(plain->getPosition(), Vec2(320, 568));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(root->getChildByName("shade")->getContentSize(), Size(640, 568));

    auto* icon = root->getChildByName<Sprite*>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrameName(), "btn_ok.png");
    // The content size is the size before scaling: it stays 60 x 40 although the x scale is 2.
    EXPECT_EQ(icon->getContentSize(), Size(60, 40));
    EXPECT_FLOAT_EQ(icon->getScaleX(), 2);
    EXPECT_FLOAT_EQ(icon->getRotation(), 90);

    auto* title = root->getChildByName<Label*>("title");
    EXPECT_EQ(title->getString(), "江湖");
    EXPECT_EQ(title->getDimensions(), Size(200, 0));
    EXPECT_EQ(title->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_TRUE(title->isOutlineEnabled());
    EXPECT_EQ(title->getTextColor(), Color4B(255, 204, 0, 255));

    auto* scroll = root->getChildByName<ScrollView*>("scroll");
    EXPECT_EQ(scroll->getViewSize(), Size(200, 300));
    // The content size of a scroll view is that of its scrolled area, twice as high here as the
    // visible 300.
    EXPECT_EQ(scroll->getContentSize(), Size(200, 600));
    // Children in the layout go into the container, not into the scroll view itself, so they have
    // to be looked up there.
    Node* inside = scroll->getContainer()->getChildByName("inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getPosition(), Vec2(100, 600));  // percentages of the container

    auto* table = root->getChildByName<TableView*>("table");
    EXPECT_EQ(table->getVerticalFillOrder(), TableView::VerticalFillOrder::TopDown);
    auto* box = root->getChildByName<EditBox*>("edit");
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::PhoneNumber);
    EXPECT_EQ(std::string(box->getPlaceHolder()), "请输入");
    auto* ok = root->getChildByName<ControlButton*>("ok");
    EXPECT_EQ(ok->getTitleForState(ControlState::Disabled), "不可");
    // No separate highlighted title comes back, so the state shows 确定, while the disabled state
    // has its own.
    EXPECT_EQ(ok->getTitleForState(ControlState::Highlighted), "确定");
    EXPECT_EQ(ok->getContentSize(), Size(120, 50));
    EXPECT_TRUE(ok->hasHandlerFor(ControlEvent::TouchUpInside));
    auto* menu = root->getChildByName<Menu*>("menu");
    EXPECT_FALSE(menu->isTouchesSwallows());
}

TEST_F(LayoutReaderTest, RefusedLayoutsBuildNothingAndSayWhere) {
    std::vector<std::string> errors;
    // The sink refers to a local vector, so it must be reset before the test returns.
    Log::setSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    LayoutReader reader;
    const std::string xml = "<layout>\n<layer member=\"m_pRoot\">\n<node member=\"m_pA\"/>\n<buton member=\"m_pB\"/>\n</layer>\n</layout>";
    EXPECT_EQ(reader.readNodeGraphFromData(bytes(xml), owner.get(), Size(640, 1136), "res/bad.ccbi"), nullptr);
    EXPECT_EQ(reader.getLastError(), "res/bad.ccbi:4: unknown node kind <buton>");
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
    // The layer and the first node come before the mistake and are valid, yet neither was
    // reported: the owner never sees half of a layout.
    EXPECT_TRUE(owner->members.empty());

    // A file that does not exist fails the same way, with its name in the error.
    EXPECT_EQ(reader.readNodeGraphFromFile("layouts/none.ccbi", owner.get(), Size(640, 1136)), nullptr);
    EXPECT_NE(reader.getLastError().find("layouts/none.ccbi"), std::string::npos);
    Log::resetSink();
    // One logged error per failed read, so a refusal is not reported twice.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("res/bad.ccbi:4"), std::string::npos);
}

TEST_F(LayoutReaderTest, MissingPicturesAreWarnedAndShownAsPlaceholders) {
    std::vector<std::string> warnings;
    Log::setSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    LayoutReader reader;
    const std::string xml = "<layout><node><sprite name=\"a\" frame=\"nope.png\"/><sprite name=\"b\" file=\"images/nope.png\"/></node></layout>";
    // The owner may be null here, as the layout has neither members nor handlers.
    Node* root = reader.readNodeGraphFromData(bytes(xml), nullptr, Size(100, 100), "res/pictures.ccbi");
    // Reset before the ASSERT below, which would leave the test at once with the sink still
    // pointing at the local vector.
    Log::resetSink();
    ASSERT_NE(root, nullptr) << reader.getLastError();
    EXPECT_TRUE(root->getChildByName<Sprite*>("a")->getTexture()->isPlaceholder());
    EXPECT_TRUE(root->getChildByName<Sprite*>("b")->getTexture()->isPlaceholder());
    // At least two, one for each picture; further warnings are allowed, so just the first is
    // compared in full.
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("res/pictures.ccbi:1: no sprite frame named \"nope.png\""), std::string::npos);
}

TEST_F(LayoutReaderTest, HandlersFromTheLayoutRunWhenPressed) {
    // Touches are delivered through the running scene, so it must exist before the layout is added
    // to it.
    runScene();
    LayoutReader reader;
    const std::string xml =
        "<layout><layer size=\"100%,100%\">"
        "<menu><menu-item-image normal-file=\"images/rgba_64x32.png\" position=\"100,100\" tag=\"7\" handler=\"onGo\"/>"
        "<menu-item-image normal-file=\"images/rgba_64x32.png\" position=\"300,100\" handler=\"unknownName\"/></menu>"
        "<control-button title=\"OK\" size=\"100,40\" position=\"100,300\" tag=\"9\" handler=\"onOk\"/>"
        "</layer></layout>";
    Node* root = reader.readNodeGraphFromData(bytes(xml), owner.get(), Size(640, 1136));
    ASSERT_NE(root, nullptr) << reader.getLastError();
    director()->getRunningScene()->addChild(root);
    std::vector<int> clicks;
    // The hook hears the tag of whatever was clicked, apart from the handlers, so clicks and calls
    // can be compared.
    director()->getEventDispatcher()->setClickHook([&](int tag) { clicks.push_back(tag); });
    tap(Vec2(100, 100));
    tap(Vec2(300, 100));  // resolved to nothing: no handler, but the click is heard
    tap(Vec2(100, 300));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"onGo", "onOk"}));
    // The second item has no tag and reports -1. Its handler name does not start with "on", so the
    // owner returned none and calls has two entries against three clicks.
    EXPECT_EQ(clicks, (std::vector<int>{7, -1, 9}));
}

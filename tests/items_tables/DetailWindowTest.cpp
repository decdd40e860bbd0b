/*
 * Checks the windows that open when an item is looked at: which one an item or a template gets,
 * what it shows and where in the scene it is put. ZRN_ItemLayerDetailEntrance makes a window in
 * one step and shows it in another, so the content tests read a window that was made but not
 * shown. The last tests cover the stacking frame, which sizes itself to its blocks, and the
 * picture block of an equipment window.
 */
#include "StoreFixture.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerContainer.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemLayerMain.h"
#include "items/ZRN_ItemNodeDetailDesc.h"
#include "items/ZRN_ItemNodeDetailScrollIcon.h"
#include "items/ZRN_ItemTemplateData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class DetailWindow : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ZRN_DataConfigure::getInstance()->load();
        // Two stacks of 1901, 25 and 5, let a test tell the total from a single stack. 13 is
        // equipment and gets a different window.
        deliverBag({{11, 1901, 25}, {12, 1901, 5}, {13, 102, 1}, {14, 1, 900}});
    }

    static ZRN_ItemTemplate* kind(uint16_t id) { return ZRN_ItemTemplateData::getInstance()->getItemTemplate(id); }

    static std::string text(engine::Node* window, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(findNode(window, name));
        // A missing label gives a marker instead of an empty string, so a test that expects an
        // empty text fails if the label is not there at all.
        return label ? label->getString() : "<no label>";
    }

    static engine::Node* running() { return engine::Director::getInstance()->getRunningScene(); }
};

TEST_F(DetailWindow, ContainerShowsNameIconDescriptionAndTheCountOfItsOwnContainer)
{
    ZRN_Window* window = ZRN_ItemLayerDetailEntrance::createByItemData(item(12));
    auto* container = dynamic_cast<ZRN_ItemLayerContainer*>(window);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getItemData(), item(12));
    EXPECT_EQ(text(container, "name"), "精炼石");
    // Item 12 is the stack of five; the 30 is 25 + 5 over both stacks.
    EXPECT_EQ(text(container, "have"), "拥有:30");
    EXPECT_EQ(text(container, "description"), "精炼装备所需的材料。");
    EXPECT_EQ(findNode(container, "icon")->getChildrenCount(), 1u);

    // The template form shows the same, whatever level and rank the icon carries.
    auto* byKind = dynamic_cast<ZRN_ItemLayerContainer*>(ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(kind(3901), 9, 4));
    // The 9 and 4 passed in do not reach the icon, which the loop below finds at level 1, rank 0.
    ASSERT_NE(byKind, nullptr);
    EXPECT_EQ(byKind->getItemData(), nullptr);
    EXPECT_EQ(text(byKind, "name"), "小经验丹");
    EXPECT_EQ(text(byKind, "have"), "拥有:0");

    // Both icons show the kind at level 1, rank 0, with no tip and no click of their own.
    for (ZRN_ItemLayerContainer* shown : {container, byKind})
    {
        ASSERT_EQ(findNode(shown, "icon")->getChildrenCount(), 1u);
        auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(findNode(shown, "icon")->getChildren().front());
        ASSERT_NE(icon, nullptr);
        // Even the window made from a bag item binds its icon to the template, not to the item.
        EXPECT_EQ(icon->getBoundData(), nullptr);
        EXPECT_EQ(icon->getBoundTemplate(), shown->getItemTemplate());
        EXPECT_EQ(icon->getBoundLevel(), 1);
        EXPECT_EQ(icon->getBoundRank(), 0);
        ASSERT_NE(icon->getNodeTip(), nullptr);
        EXPECT_FALSE(icon->getNodeTip()->isVisible());
        EXPECT_FALSE(icon->getMenuRoot()->isVisible()) << "the icon opens nothing";
    }
}

TEST_F(DetailWindow, CurrenciesShowNoOwnedCount)
{
    const ZRN_DataConfigure* constants = ZRN_DataConfigure::getInstance();
    for (uint16_t id : {constants->getItemCoinID(), constants->getItemGoldID(), constants->getItemIntegrateID(),
                        constants->getItemReputationID()})
    {
        ZRN_Window* window = ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(kind(id), 1, 0);
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(text(window, "have"), "") << id;
        // A filled name rules out that the count is empty because the window was never filled.
        EXPECT_NE(text(window, "name"), "") << id;
    }
}

TEST_F(DetailWindow, NullArgumentsOpenNothingAndEquipmentOpensItsDetailWindow)
{
    EXPECT_EQ(ZRN_ItemLayerDetailEntrance::createByItemData(nullptr), nullptr);
    EXPECT_EQ(ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(nullptr, 1, 0), nullptr);
    EXPECT_NE(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(13))), nullptr)
        << "equipment has its own detail window";
    EXPECT_NE(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(kind(102), 1, 0)),
              nullptr);
    // Creating gives null for a null argument and showing answers null with false, so the two can
    // be chained without a check between them.
    EXPECT_FALSE(ZRN_ItemLayerDetailEntrance::showDetailWindow(nullptr));
}

TEST_F(DetailWindow, ShownOnTheMainScenesDetailLayerOrStraightOnAnotherScene)
{
    // A battle or the login scene: a plain child of the running scene.
    ZRN_Window* onBattle = ZRN_ItemLayerDetailEntrance::createByItemData(item(11));
    ASSERT_TRUE(ZRN_ItemLayerDetailEntrance::showDetailWindow(onBattle));
    // The place depends on the scene that is running when showDetailWindow is called, so the main
    // scene has to be running before the second window is shown.
    EXPECT_EQ(onBattle->getParent(), running());

    ZRN_SceneMain* main = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    runScene(main);
    ASSERT_EQ(running(), main);
    ZRN_Window* onMain = ZRN_ItemLayerDetailEntrance::createByItemData(item(11));
    ASSERT_TRUE(ZRN_ItemLayerDetailEntrance::showDetailWindow(onMain));
    ASSERT_NE(onMain->getParent(), nullptr);
    // Two levels up, because on the main scene a layer at kZDetail lies in between.
    EXPECT_EQ(onMain->getParent()->getParent(), main);
    EXPECT_EQ(onMain->getParent()->getLocalZOrder(), ZRN_SceneMain::kZDetail);

    // Its close button takes it away.
    tapNamed(static_cast<ZRN_ResWindow*>(onMain), "btn_close");
    EXPECT_EQ(onMain->getParent(), nullptr);
}

TEST_F(DetailWindow, StackingFrameGrowsToItsChildrenUnlessLocked)
{
    ZRN_ItemLayerMain* frame = ZRN_ItemLayerMain::create();
    ASSERT_NE(frame, nullptr);
    // Measured before anything is pushed, as the heights expected later are relative to the loaded
    // layout.
    const float frameHeight = frame->getFrame()->getContentSize().height;
    const float menuY = frame->getMenuNode()->getPosition().y;
    ZRN_ItemNodeDetailDesc* desc = ZRN_ItemNodeDetailDesc::create();
    ZRN_ItemNodeDetailScrollIcon* icon = ZRN_ItemNodeDetailScrollIcon::create();
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(icon, nullptr);
    desc->setDescrible("说明");
    EXPECT_EQ(text(desc, "description"), "说明");
    // Each block takes the size of its size node.
    EXPECT_EQ(desc->getContentSize().height, 180.f);
    EXPECT_EQ(icon->getContentSize().height, 300.f);

    frame->pushNode(icon);
    frame->pushNode(desc);
    frame->sortContainer();
    // 300 + 180 = 480. The frame grows by 60 and the menu moves by half of that. Blocks stack from
    // the top in push order and are placed by their middle: icon at 480 - 150 = 330, desc at 480 -
    // 300 - 90 = 90.
    EXPECT_EQ(frame->getContainer()->getContentSize().height, 480.f);
    EXPECT_EQ(frame->getFrame()->getContentSize().height, frameHeight + 60.f);
    EXPECT_EQ(frame->getMenuNode()->getPosition().y, menuY + 30.f);
    EXPECT_EQ(icon->getPosition().y, 330.f);
    EXPECT_EQ(desc->getPosition().y, 90.f);
    // Starting from -1 shows that getLeftHeight writes the 0 itself when the blocks fill the
    // container.
    float left = -1.f;
    frame->getLeftHeight(left);
    EXPECT_EQ(left, 0.f);

    // Locked at 900 from the loaded size: the stack keeps its height and the blocks sit at
    // its top.
    frame->resetSize();
    frame->lockHeight(900.f);
    EXPECT_EQ(frame->getFrame()->getContentSize().height, 900.f);
    frame->sortContainer();
    // The height now comes from the lock and not from the blocks, so the unused part, stack - 480,
    // lies below them.
    const float stack = frame->getContainer()->getContentSize().height;
    EXPECT_EQ(icon->getPosition().y, stack - 150.f);
    frame->getLeftHeight(left);
    EXPECT_EQ(left, stack - 480.f);

    // Two separate resets: one drops the blocks, the other gives back the loaded size.
    frame->resetContainer();
    frame->resetSize();
    EXPECT_EQ(frame->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(frame->getFrame()->getContentSize().height, frameHeight);
}
} // namespace

// The equipment detail's large picture sits in the back and frame of the piece's quality, not
// alone on the dark panel.
TEST_F(DetailWindow, TheLargePictureTakesTheBackAndFrameOfItsQuality)
{
    // Loaded before the window is made, because back and frame are read right after creation, with
    // no frame run in between.
    ASSERT_TRUE(ZRN_IconDecorationData::getInstance()->load());
    auto* detail = dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(13)));
    ASSERT_NE(detail, nullptr);
    ZRN_ItemNodeDetailScrollIcon* picture = nullptr;
    // A std::function, because a plain lambda cannot call itself by name. With more than one match
    // the last visited wins.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        if (auto* found = dynamic_cast<ZRN_ItemNodeDetailScrollIcon*>(node))
            picture = found;
        for (engine::Node* child : node->getChildren())
            find(child);
    };
    find(detail);
    ASSERT_NE(picture, nullptr);
    const uint8_t star = kind(102)->getItemStar();
    // Above 1, so that a picture left at star 1 could not pass.
    ASSERT_GT(star, 1);
    const auto frameOf = [&](const char* name) {
        auto* sprite = dynamic_cast<engine::Sprite*>(findNode(picture, name));
        return sprite ? sprite->getSpriteFrameName() : std::string("<no sprite>");
    };
    EXPECT_EQ(frameOf("back"), "icon_back_" + std::to_string(star) + ".png");
    EXPECT_EQ(frameOf("frame"), "icon_frame_item_" + std::to_string(star) + ".png");
}

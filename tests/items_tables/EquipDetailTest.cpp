/*
 * Tests the equipment detail window and the windows it opens. The window has a strip of pictures,
 * one page for a filled position, and description blocks that tests find by type with findOfType.
 * Pieces come in as a six-place list through paging, or one at a time through the detail entrance.
 * Two counters run side by side: the slot index over the six places from 0, and the page over the
 * filled ones from 1. Later tests cover the suit block and the picker for free pieces.
 */
#include "BodyReader.h"
#include "ItemMessages.h"
#include "PopUps.h"
#include "UpgradeFixture.h"

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_ItemAttribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_ItemNodeBasicDesc.h"
#include "items/ZRN_ItemNodeBasicEnhance.h"
#include "items/ZRN_ItemNodeDetailSuit.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_LayerEquipExchange.h"
#include "items/ZRN_LayerListItemEnhance.h"
#include "items/ZRN_NodeItemUnit.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
namespace Msg = zrntest::ItemMessages;

class EquipDetail : public UpgradeFixture
{
protected:
    void TearDown() override
    {
        // Windows leave the scene before the base fixture takes down the items they show.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        UpgradeFixture::TearDown();
    }

    static ZRN_ItemLayerDetailMain* show(ZRN_ItemLayerDetailMain* window)
    {
        if (window)
            engine::Director::getInstance()->getRunningScene()->addChild(window);
        return window;
    }
    // The list has six places with null for an empty one, and index counts from 0, so 3 means
    // position 4. It goes in before the window is put on the scene. setExchangeVisible turns on
    // the operation node, which stays hidden for a single item.
    static ZRN_ItemLayerDetailMain* paging(const std::vector<ZRN_ItemData*>& pieces, int index)
    {
        ZRN_ItemLayerDetailMain* window = ZRN_ItemLayerDetailMain::create();
        if (window)
        {
            window->setItemVector(pieces, index);
            window->setExchangeVisible(true);
        }
        return show(window);
    }
    static size_t pictures(ZRN_ItemLayerDetailMain* window)
    {
        return window->getPictureStrip()->getContainer()->getChildrenCount();
    }
    // Runs from 0 into the negative: page p stands at -(p - 1) times the view width.
    static float stripOffset(ZRN_ItemLayerDetailMain* window)
    {
        return window->getPictureStrip()->getContentOffset().x;
    }
};

// Positions 2 and 5 empty, shown at position 4: four pictures, both arrows, page 3.
TEST_F(EquipDetail, SixPositionsPageThroughTheWornPieces)
{
    deliverPlayer();
    const std::vector<ZRN_ItemData*> pieces = {item(990001), nullptr, item(990002), item(990007), nullptr,
                                               item(990011)};
    ZRN_ItemLayerDetailMain* window = paging(pieces, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(pictures(window), 4u);
    EXPECT_EQ(window->getCurrentItem(), item(990007));
    // Null places get no picture, so pages and positions drift apart: 990001 is page 1, 990002
    // page 2, 990007 page 3 although its position is 4, and 990011 page 4.
    EXPECT_EQ(window->getCurrentPage(), 3);
    EXPECT_TRUE(window->getLeftArrow()->isVisible());
    EXPECT_TRUE(window->getRightArrow()->isVisible());
    const float page = window->getPictureStrip()->getViewSize().width;
    EXPECT_FLOAT_EQ(stripOffset(window), -2 * page);
    // Each picture stands in the middle of its own page, not at the corner where two pages meet.
    const float height = window->getPictureStrip()->getViewSize().height;
    // The first middle lies at half a page and the next ones a full page further on. The walk
    // relies on the container keeping its pictures in page order.
    float middle = page / 2;
    for (const engine::Node* picture : window->getPictureStrip()->getContainer()->getChildren())
    {
        const engine::Rect box = picture->getBoundingBox();
        EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, middle) << "tag " << picture->getTag();
        EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, height / 2) << "tag " << picture->getTag();
        middle += page;
    }
    EXPECT_TRUE(window->getOperatNode()->isVisible());

    window->onRightEquipClick(nullptr);
    EXPECT_EQ(window->getCurrentItem(), item(990011));
    // Index 5 goes with page 4: the step jumped the empty fifth place.
    EXPECT_EQ(window->getSlotIndex(), 5);
    EXPECT_FALSE(window->getRightArrow()->isVisible()) << "nothing after position 6";
    window->onRightEquipClick(nullptr);
    EXPECT_EQ(window->getCurrentPage(), 4) << "no page past the last";

    for (int step = 0; step < 3; ++step)
        window->onLeftEquipClick(nullptr);
    EXPECT_EQ(window->getCurrentItem(), item(990001));
    EXPECT_FALSE(window->getLeftArrow()->isVisible());
    EXPECT_FLOAT_EQ(stripOffset(window), 0);

    // A swipe that ends past half a page turns to the next one; beyond the ends it clamps.
    struct Case
    {
        float offset;
        int page;
    };
    // The offset is rounded to the nearest page: 0.6 and 1.4 pages both round to 1, which is page
    // 2. An offset of 40 lies before the start and gives page 1; nine pages lie past the end and
    // give page 4.
    for (const Case& c : {Case{-page * 0.6f, 2}, Case{-page * 1.4f, 2}, Case{40, 1}, Case{-page * 9, 4}})
    {
        window->getPictureStrip()->setContentOffset(engine::Vec2(c.offset, 0), false);
        EXPECT_EQ(window->getCurrentPage(), c.page) << "offset " << c.offset;
        // The strip snaps to the page as well. No frame is run in between, so this happens within
        // setContentOffset.
        EXPECT_FLOAT_EQ(stripOffset(window), -page * (c.page - 1)) << "offset " << c.offset;
    }

    // Lists that are not six long, or an index outside 0..5, are ignored.
    window->setItemVector({item(990001)}, 0);
    window->setItemVector(pieces, 6);
    EXPECT_EQ(pictures(window), 4u);
}

TEST_F(EquipDetail, SingleItemsAndTemplatesHaveNoArrowsAndTemplatesNoRefineBlock)
{
    deliverPlayer();
    ZRN_ItemLayerDetailMain* single =
        show(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(990013))));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(pictures(single), 1u);
    // The tag tells what a picture was made from: kSingleItemTag for a bag item, kTemplateTag for
    // a template.
    EXPECT_NE(single->getPictureStrip()->getContainer()->getChildByTag(ZRN_ItemLayerDetailMain::kSingleItemTag), nullptr);
    EXPECT_FALSE(single->getLeftArrow()->isVisible());
    EXPECT_FALSE(single->getRightArrow()->isVisible());
    EXPECT_FALSE(single->getOperatNode()->isVisible());
    single->getPictureStrip()->setContentOffset(engine::Vec2(-300, 0), false);
    EXPECT_EQ(single->getCurrentPage(), 1) << "one picture, one page";
    EXPECT_EQ(single->getCurrentItem(), item(990013));
    ASSERT_NE(findOfType<ZRN_ItemNodeBasicEnhance>(single), nullptr);
    auto* basic = findOfType<ZRN_ItemNodeBasicDesc>(single);
    ASSERT_NE(basic, nullptr);
    // Row 0 holds the level: 6 for this piece, with the player's level after the slash. A template
    // has no owner to limit it and shows the level alone.
    EXPECT_EQ(basic->getRowValue(0)->getString(), "6/" + std::to_string(player.level));

    ZRN_ItemLayerDetailMain* kind = show(dynamic_cast<ZRN_ItemLayerDetailMain*>(
        ZRN_ItemLayerDetailEntrance::craeteByItemTemplate(ZRN_ItemTemplateData::getInstance()->getItemTemplate(105), 9, 3)));
    ASSERT_NE(kind, nullptr);
    // The 9 and 3 passed in do not reach the text: the rows stand at level 1, rank 0, as the 1 and
    // the 40 below confirm.
    EXPECT_EQ(kind->getCurrentItem(), nullptr);
    EXPECT_NE(kind->getPictureStrip()->getContainer()->getChildByTag(ZRN_ItemLayerDetailMain::kTemplateTag), nullptr);
    EXPECT_EQ(findOfType<ZRN_ItemNodeBasicEnhance>(kind), nullptr);
    auto* kindBasic = findOfType<ZRN_ItemNodeBasicDesc>(kind);
    ASSERT_NE(kindBasic, nullptr);
    EXPECT_EQ(kindBasic->getRowValue(0)->getString(), "1");
    // 踏云靴: two properties at level 1, rank 0; the other rows hide.
    EXPECT_TRUE(kindBasic->getRow(1)->isVisible());
    EXPECT_TRUE(kindBasic->getRow(2)->isVisible());
    EXPECT_FALSE(kindBasic->getRow(3)->isVisible());
    EXPECT_EQ(kindBasic->getRowValue(1)->getString(), "40");
}

TEST_F(EquipDetail, TheRefineBlockShowsTheFourLowestTypes)
{
    zrntest::BodyWriter bag;
    bag.u16(1);
    // Five properties in mixed order for a block of four rows. Sorted by type they are 1, 2, 5, 7,
    // 9, so type 9 drops out although its 90 is the largest value.
    bagRecord(bag, 61, 101, 3, 1, {{9, 90}, {2, 20}, {7, 70}, {1, 10}, {5, 50}});
    deliverStore(10602, bag);
    ZRN_ItemLayerDetailMain* window =
        show(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(61))));
    ASSERT_NE(window, nullptr);
    auto* refine = findOfType<ZRN_ItemNodeBasicEnhance>(window);
    ASSERT_NE(refine, nullptr);
    std::vector<std::string> values;
    for (size_t row = 0; row < refine->rowCount(); ++row)
        values.push_back(refine->getRowValue(row)->getString());
    EXPECT_EQ(values, (std::vector<std::string>{"+10", "+20", "+50", "+70"}));
}

// The upgrade window hands back the page it ended on; the detail window follows it.
TEST_F(EquipDetail, ClosingTheUpgradeWindowOnAnotherPieceTurnsThePage)
{
    deliverPlayer();
    ZRN_ItemLayerDetailMain* window =
        paging({item(990001), nullptr, item(990002), item(990007), nullptr, nullptr}, 0);
    ASSERT_NE(window, nullptr);
    auto* basic = findOfType<ZRN_ItemNodeBasicDesc>(window);
    ASSERT_NE(basic, nullptr);
    // The upgrade window opens below the detail window in the node tree, which is where findOfType
    // looks for it, and starts on the same piece.
    basic->onStrengthClick(nullptr);
    auto* upgrade = findOfType<ZRN_EquipLayerUpdate>(window);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getPanelType(), ZRN_EquipLayerUpdate::kPanelStrengthen);
    EXPECT_EQ(upgrade->getCurrentItem(), item(990001));
    upgrade->onRightClicked(nullptr);
    // Two steps over three filled places: 990001, 990002, 990007. The empty second position is
    // passed over.
    upgrade->onRightClicked(nullptr);
    upgrade->onBackClicked(nullptr);
    // Nothing was clicked in the detail window itself: its page changes because onBackClicked
    // hands over where the upgrade window ended.
    EXPECT_EQ(window->getCurrentPage(), 3);
    EXPECT_EQ(window->getCurrentItem(), item(990007));
}

TEST_F(EquipDetail, NoFreePieceOfThePositionRefusesTheExchange)
{
    deliverPlayer();
    // Position 4 (type 33): the one boot is worn.
    ZRN_ItemLayerDetailMain* window = paging({nullptr, nullptr, nullptr, item(990007), nullptr, nullptr}, 3);
    ASSERT_NE(window, nullptr);
    window->onEquipExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(findOfType<ZRN_ItemLayerExchangeEquip>(window), nullptr);
    ASSERT_FALSE(PopUps::floatingMessages().empty());
    EXPECT_EQ(PopUps::floatingMessages().back(), "暂无可更换装备");
}
} // namespace

namespace
{
// 护心符 (107) belongs to the sample suit: an unworn piece shows it with nothing lit.
TEST_F(EquipDetail, APieceOfASuitShowsTheSuitBlockUnlitInTheBag)
{
    deliverPlayer();
    // The suit table has to be loaded before the window is made, as the block takes its name and
    // parts from it.
    ASSERT_TRUE(ZRN_SuitEquipmentData::getInstance()->load());
    ZRN_ItemLayerDetailMain* window =
        show(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(990014))));
    ASSERT_NE(window, nullptr);
    auto* suit = findOfType<ZRN_ItemNodeDetailSuit>(window);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->getSuitName(), "青霜套装");
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(suit->getSlot(slot)->getChildrenCount(), 1u) << "slot " << slot;
    EXPECT_EQ(suit->getSlot(3)->getChildrenCount(), 0u) << "a three-part suit leaves slot 4";
    // Parts are to look at: no tip, no click, the name in the light-background colour.
    for (int slot = 0; slot < 3; ++slot)
    {
        auto* part = dynamic_cast<ZRN_NodeIconUnit*>(suit->getSlot(slot)->getChildren().front());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getNameColorType(), 0);
        ASSERT_NE(part->getNodeIcon(), nullptr);
        EXPECT_FALSE(part->getNodeIcon()->isClickEnabled()) << "slot " << slot;
        EXPECT_FALSE(part->getNodeIcon()->getNodeTip() && part->getNodeIcon()->getNodeTip()->isVisible());
    }
    EXPECT_TRUE(suit->getRow(1)->isVisible());
    EXPECT_FALSE(suit->getRow(2)->isVisible());
    // Two spaces follow each property, the last one too, so the expected text ends in them.
    EXPECT_EQ(suit->getRowText(1)->getString(), "攻击+120  吸血+5%  ");
    EXPECT_EQ(suit->getWornParts(), 0u);

    // Pieces without a suit have no suit block; an unknown suit id fills nothing.
    ZRN_ItemLayerDetailMain* plain =
        show(dynamic_cast<ZRN_ItemLayerDetailMain*>(ZRN_ItemLayerDetailEntrance::createByItemData(item(990013))));
    EXPECT_EQ(findOfType<ZRN_ItemNodeDetailSuit>(plain), nullptr);
    // Re-centring: two parts between the first three slots, three on the middle line.
    std::vector<engine::Vec2> loaded;
    for (int slot = 0; slot < 4; ++slot)
        loaded.push_back(suit->getSlot(slot)->getPosition());
    // Halfway between the height of the first slot and that of the fourth, which is the line that
    // two or three parts are centred on.
    const float middle = (loaded[0].y + loaded[3].y) / 2;
    suit->resetPos(3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(suit->getSlot(slot)->getPosition(), engine::Vec2(loaded[slot].x, middle)) << slot;
    // Two parts go into the gaps between the first three slots: with slots at x 0, 100 and 200
    // they would stand at 50 and 150. This call follows resetPos(3) and still lands on the same
    // middle line, so positions are worked out from the loaded layout, not from the current one.
    suit->resetPos(2);
    EXPECT_EQ(suit->getSlot(0)->getPosition(), engine::Vec2((loaded[0].x + loaded[1].x) / 2, middle));
    EXPECT_EQ(suit->getSlot(1)->getPosition(), engine::Vec2((loaded[1].x + loaded[2].x) / 2, middle));
    EXPECT_EQ(suit->getSlot(3)->getPosition(), loaded[3]);

    ZRN_ItemNodeDetailSuit* unknown = ZRN_ItemNodeDetailSuit::create();
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->setSuitID(42));
    EXPECT_EQ(unknown->getSuitName(), "");
    // The table is a singleton, so what was loaded here is dropped before other tests run.
    ZRN_SuitEquipmentData::destroyInstance();
}
} // namespace

namespace
{
using ListItemEnhance = EquipDetail;

// The cells under the node.
void cellsOf(engine::Node* node, std::vector<ZRN_NodeItemUnit*>& out)
{
    // The node itself counts too, and the walk goes on below a cell. The vector is added to, not
    // cleared.
    if (auto* cell = dynamic_cast<ZRN_NodeItemUnit*>(node))
        out.push_back(cell);
    for (engine::Node* child : node->getChildren())
        cellsOf(child, out);
}

// The free pieces of the shown piece's kind and star, rank first then level, highest first;
// worn pieces and the piece itself stay out; choosing one hands it on and closes the picker.
TEST_F(ListItemEnhance, ListsTheFreePiecesOfTheSameKindBestFirstAndHandsTheChosenOneOn)
{
    // Level and rank follow uid and template. Rank decides first: 995003 leads with rank 4 at
    // level 1; 995002 and 995001 share rank 2, so level 9 comes before level 5. 995004 would win
    // with rank 5 but is worn by 880002.
    player.items.push_back({995001, 102, 5, 2, 1, 0, 0, 0, {}});
    player.items.push_back({995002, 102, 9, 2, 1, 0, 0, 0, {}});
    player.items.push_back({995003, 102, 1, 4, 1, 0, 0, 0, {}});
    player.items.push_back({995004, 102, 3, 5, 1, 0, 880002, 1, {}});
    deliverPlayer();
    ZRN_LayerListItemEnhance* picker = ZRN_LayerListItemEnhance::create(990001);
    ASSERT_NE(picker, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(picker);
    // Frames are run before the cells are collected, to give the table time to lay them out.
    runFrames(2);
    EXPECT_EQ(text(picker, "title"), "装备选择");
    ASSERT_NE(picker->getDataSource(), nullptr);
    EXPECT_EQ(picker->getDataSource()->getCount(), 3);
    std::vector<ZRN_NodeItemUnit*> cells;
    cellsOf(picker, cells);
    // In index order: the table fills from the bottom.
    std::sort(cells.begin(), cells.end(), [](ZRN_NodeItemUnit* a, ZRN_NodeItemUnit* b) {
        // Cells may have different parents, so their corners are compared in world coordinates,
        // from the bottom up and then from the left.
        const engine::Vec2 pa = a->convertToWorldSpace(engine::Vec2());
        const engine::Vec2 pb = b->convertToWorldSpace(engine::Vec2());
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    std::vector<uint64_t> order;
    for (ZRN_NodeItemUnit* cell : cells)
    {
        order.push_back(cell->getItemData()->getUid());
        EXPECT_EQ(cell->getUsage(), ZRN_NodeItemUnit::kUsageChoose);
    }
    EXPECT_EQ(order, (std::vector<uint64_t>{995003, 995002, 995001}));

    ZRN_ItemData* chosen = nullptr;
    picker->setChooseCallBack([&chosen](ZRN_ItemData* item) { chosen = item; });
    // Choosing closes the picker and takes it off the scene. The RefPtr keeps it alive so that
    // getParent can still be asked.
    engine::RefPtr<ZRN_LayerListItemEnhance> held(picker);
    picker->onEquipChoose(item(995002));
    EXPECT_EQ(chosen, item(995002));
    EXPECT_EQ(picker->getParent(), nullptr) << "closed";

    // A piece the bag lacks lists nothing.
    engine::RefPtr<ZRN_LayerListItemEnhance> none(ZRN_LayerListItemEnhance::create(4242));
    ASSERT_NE(none, nullptr);
    // An unknown uid still gives a picker, with an empty data source instead of none.
    EXPECT_EQ(none->getDataSource()->getCount(), 0);
}
} // namespace

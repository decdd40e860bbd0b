/*
 * Builds item rows, debris rows and the box count window from items delivered to the store as
 * message bodies, then checks which nodes show, what their texts say and what a press sets off.
 * Data goes from a delivered bag to the store, from there by uid into a cell, and is read back
 * from the cell's nodes by name. Presses come back through the callbacks of a selector or, for the
 * count window, as a request the test server receives. The cell tests share one bag of five
 * records, while the box opening test works on the base fixture's bag.
 */
#include "BodyReader.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "SamplePlayer.h"
#include "UpgradeFixture.h"

#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemSelector.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_LayerItemUse.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "items/ZRN_NodeItemUnit.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ClippingNode.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Its bag is delivered again before each test, so a test may change wearers or rebind cells
// without touching its neighbours. Tests pick items by the uids 21 to 25 and rely on the counts
// set here.
class ItemCells : public UpgradeFixture
{
protected:
    void SetUp() override
    {
        UpgradeFixture::SetUp();
        // A box (its template has a function id), stones, helmet debris and a sword.
        zrntest::BodyWriter bag;
        // The count comes before the records and has to match the number of bagRecord calls below;
        // a sixth record needs a 6 here.
        bag.u16(5);
        bagRecord(bag, 21, 2401, 1, 150);
        bagRecord(bag, 22, 1901, 1, 25);
        bagRecord(bag, 23, 1201, 1, 10);
        bagRecord(bag, 24, 1201, 1, 9);
        // Six attribute pairs are sent, yet the sword gives two attribute texts at level 12, so
        // the number of texts can't be read off this list.
        bagRecord(bag, 25, 102, 12, 1, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}});
        deliverStore(10602, bag);
    }

    // Creates the cell first and applies the usage mask afterwards, so the buttons are settled by
    // setUsage. A failed create comes back as null, which the caller has to check before it looks
    // up nodes.
    static ZRN_NodeItemUnit* row(uint64_t uid, uint8_t kind, int usage)
    {
        ZRN_NodeItemUnit* cell = ZRN_NodeItemUnit::create(item(uid), kind);
        if (cell)
            cell->setUsage(usage);
        return cell;
    }
};

TEST_F(ItemCells, UsageMasksPickTheButtons)
{
    // One row of the table: an item, its mask and the buttons expected to show. The upgrade flag
    // stands for three nodes at once: refine, strengthen and the drawer.
    struct Case
    {
        uint64_t uid;
        int mask;
        bool use, upgrade, choose, openMore, equip;
    };
    // 21 is a box (a function id), 22 a stone (none).
    const Case cases[] = {
        {21, 0x8000, true, false, false, false, false}, {21, 0, true, false, false, false, false},
        {22, 4, true, false, false, false, false},      {22, 0x8000, false, false, false, false, false},
        {22, 64, false, false, false, false, false},    {25, 2, false, true, false, false, false},
        {22, 8, false, false, true, false, false},      {21, 16, true, false, false, true, false},
        {25, 32, false, false, false, false, true},     {25, 2 | 8 | 32, false, true, true, false, true},
    };
    // Bits add up independently: 2 | 8 | 32 on the sword shows the upgrade buttons, choose and
    // equip, but not use. The use button also depends on the item: mask 0 shows it for the box
    // with its function id, while 0x8000 shows it for the box and not for the stone.
    for (const Case& c : cases)
    {
        // The trace names the uid and mask of the failing row, which the shared expectations below
        // could not tell.
        SCOPED_TRACE("uid " + std::to_string(c.uid) + " mask " + std::to_string(c.mask));
        ZRN_NodeItemUnit* cell = row(c.uid, c.uid == 25 ? 1 : 2, c.mask);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shown(cell, "use"), c.use);
        EXPECT_EQ(shown(cell, "btn_refine"), c.upgrade);
        EXPECT_EQ(shown(cell, "btn_strengthen"), c.upgrade);
        EXPECT_EQ(shown(cell, "btn_drawer"), c.upgrade) << "only bit 2 shows the drawer";
        EXPECT_EQ(shown(cell, "btn_choose"), c.choose);
        EXPECT_EQ(shown(cell, "btn_open_more"), c.openMore);
        EXPECT_EQ(shown(cell, "btn_equip"), c.equip);
        // The equipment part for kind 1, the item part and the description for the others.
        EXPECT_EQ(shown(cell, "equip"), c.uid == 25);
        EXPECT_EQ(shown(cell, "item"), c.uid != 25);
        EXPECT_EQ(shown(cell, "description_holder"), c.uid != 25);
    }
}

TEST_F(ItemCells, EquipmentRowsShowTheFirstFourAttributesAndTheWearer)
{
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    deliver(ZRN_PartnerDataCenter::getInstance(), zrntest::PartnerMessages::partnerList(player));
    // The row is made while the sword has no wearer, which is why the owner label is empty in the
    // first check.
    ZRN_NodeItemUnit* cell = row(25, 1, 2);
    ASSERT_NE(cell, nullptr);
    // The texts of the piece at its level; the labels beyond them stay hidden.
    std::vector<std::string> texts;
    // The expected strings come from the item itself, so the cell is compared with its data and
    // not with a copy of the wording. The size check pins the split: property1 and property2 show,
    // property3 and property4 are hidden.
    item(25)->getAttributeString(texts);
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < 4; ++i)
    {
        const std::string name = "property" + std::to_string(i + 1);
        EXPECT_EQ(shown(cell, name.c_str()), i < texts.size());
        if (i < texts.size())
        {
            EXPECT_EQ(text(cell, name.c_str()), texts[i]);
        }
    }
    EXPECT_EQ(text(cell, "equip_name"), "青霜剑");
    EXPECT_EQ(text(cell, "owner"), "");

    // Worn by a partner the store knows, then by one it does not: the text stays.
    item(25)->setTargetPartnerID(880001);
    // The owner label is checked after binding the same item again, since the wearer was changed
    // on the item and not through the cell.
    cell->setData(item(25), 1);
    const std::string wearer = ZRN_PartnerDataCenter::getInstance()->getPartnerDataByUid(880001)->getName();
    EXPECT_EQ(text(cell, "owner"), wearer + "已装备");
    item(25)->setTargetPartnerID(123456);
    cell->setData(item(25), 1);
    EXPECT_EQ(text(cell, "owner"), wearer + "已装备");
}

TEST_F(ItemCells, ItemRowsShowCountDescriptionAndTheConfiguredUseTitleOrTheLayoutsOwn)
{
    ZRN_NodeItemUnit* box = row(21, 2, 16);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box, "name"), "铜宝箱");
    EXPECT_EQ(text(box, "description"), "打开可获得随机物品。");
    // The row shows the full stack of 150; the limit of 100 belongs to the count window.
    EXPECT_EQ(box->getIcon()->getLabelCount()->getString(), "150");
    auto* use = dynamic_cast<engine::ControlButton*>(findNode(box, "btn_use"));
    EXPECT_EQ(use->getTitleForState(engine::ControlState::Normal), "开启");
    EXPECT_EQ(use->getTitleForState(engine::ControlState::Disabled), "开启");
    // No title configured: the lookup's "0" keeps the layout's title.
    ZRN_NodeItemUnit* stone = row(22, 2, 4);
    // The missing title is the text "0", not an empty string, so a test for emptiness would put
    // "0" on the button.
    EXPECT_EQ(ZRN_DataConfigure::getInstance()->getUseTitleByID(1901), "0");
    EXPECT_EQ(dynamic_cast<engine::ControlButton*>(findNode(stone, "btn_use"))->getTitleForState(engine::ControlState::Normal),
              "使用");
    // A reused cell keeps its one icon.
    box->setData(item(22), 2);
    EXPECT_EQ(findNode(box, "icon")->getChildrenCount(), 1u);
    EXPECT_EQ(box->getIcon()->getBoundData(), item(22));
    // A null item is refused in both ways: setData answers false on an existing cell, and create
    // gives no cell at all.
    EXPECT_FALSE(box->setData(nullptr, 2));
    EXPECT_EQ(ZRN_NodeItemUnit::create(nullptr, 2), nullptr);
}

TEST_F(ItemCells, ButtonsHandTheItemToTheSelectorsCallbacks)
{
    // Declared before the selector because the callbacks hold a reference to it; it has to outlive
    // them.
    std::vector<std::string> calls;
    ZRN_ItemSelector selector;
    // Makes a callback that logs its label and the item's uid, such as "use:21". The label is
    // captured as a pointer, which works because the arguments are string literals that last for
    // the whole program.
    const auto record = [&calls](const char* what) {
        return [&calls, what](ZRN_ItemData* it) { calls.push_back(std::string(what) + ":" + std::to_string(it->getUid())); };
    };
    selector.enhance = record("refine");
    selector.levelUp = record("strengthen");
    selector.use = record("use");
    // This callback takes a count as well, so it can't come from record. For the box the count is
    // the whole stack, which gives "open:21x150".
    selector.openMore = [&calls](ZRN_ItemData* it, uint16_t n) {
        calls.push_back("open:" + std::to_string(it->getUid()) + "x" + std::to_string(n));
    };
    ZRN_NodeItemUnit* cell = row(21, 2, 16);
    // Without a selector nothing happens.
    press(cell, "btn_open_more");
    EXPECT_TRUE(calls.empty());
    // The cell gets a pointer to the local selector, so the selector has to stay alive for as long
    // as buttons are pressed.
    cell->setSelector(&selector);
    press(cell, "btn_open_more");
    press(cell, "btn_use");
    press(cell, "btn_choose"); // no callback set: nothing
    ZRN_NodeItemUnit* sword = row(25, 1, 2);
    sword->setSelector(&selector);
    press(sword, "btn_refine");
    press(sword, "btn_strengthen");
    // Comparing the whole list checks the order and also that the presses without a selector or
    // without a callback left no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"open:21x150", "use:21", "refine:25", "strengthen:25"}));

    ZRN_NodeDebrisUnit* debris = ZRN_NodeDebrisUnit::create(item(23), false);
    selector.combine = record("combine");
    selector.collect = record("collect");
    debris->setSelector(&selector);
    press(debris, "btn_compose");
    press(debris, "btn_collect");
    EXPECT_EQ(calls.back(), "collect:23");
    EXPECT_EQ(calls[calls.size() - 2], "combine:23");
}

TEST_F(ItemCells, TheDrawerFoldsTheBarOutInsideItsClipAndIgnoresClicksWhileMoving)
{
    ZRN_NodeItemUnit* cell = row(25, 1, 2);
    // The cell joins the running scene so that the frames run below advance its timeline.
    engine::Director::getInstance()->getRunningScene()->addChild(cell);
    runFrames(1);
    engine::Node* bar = findNode(cell, "operat");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_NE(dynamic_cast<engine::ClippingNode*>(bar->getParent()), nullptr) << "the bar moved into the clip";
    press(cell, "btn_drawer");
    EXPECT_TRUE(cell->isBarMoving());
    // If this press counted as a second toggle, the bar would be folding back and the open check
    // below would fail.
    press(cell, "btn_drawer"); // ignored while the timeline runs
    // The wait has to outlast the folding timeline; a longer animation needs a longer wait here
    // and after the closing press.
    runFor(0.3f);
    EXPECT_TRUE(cell->isBarOpen());
    EXPECT_FALSE(cell->isBarMoving());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(findNode(cell, "btn_drawer")->getRotation(), 180.f);
    press(cell, "btn_drawer");
    runFor(0.3f);
    EXPECT_FALSE(cell->isBarOpen());
    EXPECT_FLOAT_EQ(findNode(cell, "btn_drawer")->getRotation(), 0.f);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ItemCells, DebrisRowsOfferCombiningOnlyWithEnoughOwned)
{
    // Helmet debris need ten.
    ZRN_NodeDebrisUnit* ready = ZRN_NodeDebrisUnit::create(item(23), false);
    // Item 23 has a stack of exactly ten, the smallest count that can be combined; item 24 with
    // nine lies just below it.
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(text(ready, "owned"), "10/10");
    EXPECT_TRUE(shown(ready, "compose"));
    EXPECT_FALSE(shown(ready, "collect"));
    EXPECT_FALSE(shown(ready, "cannot"));
    ZRN_NodeDebrisUnit* short_ = ZRN_NodeDebrisUnit::create(item(24), false);
    EXPECT_EQ(text(short_, "owned"), "9/10");
    EXPECT_FALSE(shown(short_, "compose"));
    EXPECT_TRUE(shown(short_, "collect"));
    EXPECT_TRUE(shown(short_, "cannot"));
    // The icon shows no count.
    auto* icon = dynamic_cast<ZRN_ItemNodeIcon*>(findNode(ready, "icon")->getChildByTag(99));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLabelCount()->getString(), "");
    EXPECT_FALSE(ready->setData(nullptr));

    // The icon opens the debris' detail window, and nothing for an item without template.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The detail window is detected as one more child of the scene. The two calls that must open
    // nothing come first, so the count still equals this baseline before the real debris is tried.
    const size_t before = scene->getChildrenCount();
    auto stray = engine::RefPtr<ZRN_ItemData>::adopt(new ZRN_ItemData());
    ZRN_NodeDebrisUnit::onDebrisDetail(icon, stray.get());
    ZRN_NodeDebrisUnit::onDebrisDetail(icon, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), before);
    ZRN_NodeDebrisUnit::onDebrisDetail(icon, item(23));
    EXPECT_EQ(scene->getChildrenCount(), before + 1);
}

TEST_F(ItemCells, TheBoxCountStaysWithinTheStackAndAHundred)
{
    struct Step
    {
        const char* handler;
        int count;
    };
    // Opens a fresh window on the item, brings the count up to start, then plays the steps and
    // checks the count after each one. The window is returned so that its buttons can be checked
    // in the final state.
    const auto run = [](uint64_t uid, int start, const std::vector<Step>& steps) {
        ZRN_LayerItemUse* window = ZRN_LayerItemUse::create();
        window->setItemData(item(uid));
        // The start value must be within the stack and not above 100. Beyond that the plus handler
        // stops raising the count and this loop would not end.
        while (window->getCount() < start)
            window->onPlusClicked(nullptr);
        for (const Step& step : steps)
        {
            const std::string h = step.handler;
            // Names are matched as text, and whatever is not one of the first three runs the
            // minus-one handler, so a mistyped step would count down.
            if (h == "+10")
                window->onPlus10Clicked(nullptr);
            else if (h == "+1")
                window->onPlusClicked(nullptr);
            else if (h == "-10")
                window->onMinus10Clicked(nullptr);
            else
                window->onMinusClicked(nullptr);
            EXPECT_EQ(window->getCount(), step.count) << "after " << h;
        }
        return window;
    };
    // A stack of 150: 95 + 10 stops at 100 and the plus buttons are off.
    ZRN_LayerItemUse* big = run(21, 95, {{"+10", 100}, {"+1", 100}, {"+10", 100}, {"-10", 90}, {"+10", 100}});
    // The last step goes from 90 back to 100 so that the buttons are checked at the upper limit:
    // both plus buttons are off, minus is on.
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(findNode(big, "plus1"))->isEnabled());
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(findNode(big, "plus10"))->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(findNode(big, "minus1"))->isEnabled());
    EXPECT_EQ(text(big, "count"), "100");
    // A stack of 9 (debris 24): from 1, plus ten gives the stack.
    ZRN_LayerItemUse* small = run(24, 1, {{"-1", 1}, {"+10", 9}, {"+1", 9}, {"-10", 1}, {"-10", 1}, {"+1", 2}});
    // The count is 2 here. Minus ten stays enabled although fewer than ten can be taken off,
    // because it drops to 1 instead.
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(findNode(small, "minus10"))->isEnabled());
}
} // namespace

namespace
{
// Adds no bag of its own, so the items are those the base fixture provides, with uids such as
// 990041.
class BoxOpening : public UpgradeFixture
{
};

// The sample bag holds two copper boxes; each gives two refine stones.
TEST_F(BoxOpening, TheCountWindowOpensThatManyBoxesAtOnce)
{
    connect();
    ZRN_LayerItemUse* window = ZRN_LayerItemUse::create();
    ASSERT_NE(window, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    window->setItemData(item(990041));
    // Plus ten on a stack of two is cut to the stack, so the request below has to carry 2.
    window->onPlus10Clicked(nullptr);
    EXPECT_EQ(window->getCount(), 2);
    window->onClickedSure(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->getParent(), nullptr) << "the window closes as it sends";
    EXPECT_TRUE(PopUps::hasLoading());
    const auto request = server.waitForFrame(zrntest::ItemMessages::kOpenBox, kDeadline);
    ASSERT_TRUE(request);
    zrntest::BodyReader body(request->body);
    // The request names the boxes by template id and not by uid, followed by a one-byte count. The
    // atEnd check makes sure nothing else is sent.
    EXPECT_EQ(body.u16(), 2401);
    EXPECT_EQ(body.u8(), 2);
    EXPECT_TRUE(body.atEnd());
    // The reply arrives over the connection, so frames are pumped until the store has changed: 25
    // stones plus two boxes of two stones each make 29.
    ASSERT_TRUE(pumpUntil([this] { return store()->getItemCountByTid(19, 1901) == 25 + 4; }));
    EXPECT_EQ(item(990041), nullptr) << "both boxes are gone";

    // Closing sends nothing.
    ZRN_LayerItemUse* closed = ZRN_LayerItemUse::create();
    engine::Director::getInstance()->getRunningScene()->addChild(closed);
    closed->setItemData(item(990032));
    closed->onCloseClick(nullptr);
    EXPECT_EQ(closed->getParent(), nullptr);
    // A few frames give a wrongly sent request time to reach the server; the last frame there
    // still has to be the earlier opening.
    pumpFrames(5);
    EXPECT_EQ(server.frames().back().number, zrntest::ItemMessages::kOpenBox);
}
} // namespace

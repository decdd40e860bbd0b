/*
 * Drives the store-house window through its item, equipment and debris pages, together with the
 * entrances, the where-to-obtain pop-up and the shortcuts that lead out of it. A test first fills
 * the player's store, either by delivering messages directly or by connecting to the test server,
 * then opens a window from a function and reads back its rows, labels and visibility. Opened
 * windows hang in the running scene, so they have to leave it before the fixture goes down. The
 * memo of where to return sits in the ZRN_ItemCollection singleton, which is how one window can
 * pick up what another recorded.
 */
#include "BodyReader.h"
#include "ItemMessages.h"
#include "PopUps.h"
#include "GameFrame.h"
#include "TestFunction.h"
#include "UpgradeFixture.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "adventure/ZRN_AbsolvedEntry.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/app/ZRN_SceneMain.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_DebrisNodeNone.h"
#include "items/ZRN_FunctionEqiup.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "items/ZRN_FunctionStoreHouse.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_LayerItemUse.h"
#include "items/ZRN_LayerStoreHouse.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "items/ZRN_NodeItemUnit.h"
#include "items/ZRN_NodeStoreHouseEntrance.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Msg = zrntest::ItemMessages;

// Adds window helpers to the upgrade fixture. open() makes a window and attaches it to the scene;
// the row helpers ask a page's data source for its cells directly, so a row can be checked whether
// or not it is scrolled into view.
class BagWindow : public UpgradeFixture
{
protected:
    void TearDown() override
    {
        // The windows go before the base teardown, so none is still attached while the fixture's
        // state is taken down.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        UpgradeFixture::TearDown();
    }

    ZRN_LayerStoreHouse* open(ZRN_Function& function, void* parameter = nullptr)
    {
        // The cast yields null when the function makes no window or one of another class. Nothing
        // is attached then, and the caller has to check the result.
        auto* window = dynamic_cast<ZRN_LayerStoreHouse*>(function.createMainWindow(parameter));
        if (window)
            engine::Director::getInstance()->getRunningScene()->addChild(window);
        return window;
    }

    // The row's node as the table builds it, and the record it shows (null for a placeholder).
    static engine::Node* rowNode(ZRN_LayerStoreHouse* window, int page, int row)
    {
        engine::TableViewCell* cell =
            window->getDataSource(page)->tableCellAtIndex(window->getTableView(), static_cast<ssize_t>(row));
        // The row's own node is the cell's child with tag 0; a page without a cell for this row
        // gives null.
        return cell ? cell->getChildByTag(0) : nullptr;
    }
    static ZRN_ItemData* rowItem(ZRN_LayerStoreHouse* window, int page, int row)
    {
        // A row is one of two unit classes, so both are tried. A null node fails both casts and
        // ends as null, just like a placeholder.
        engine::Node* node = rowNode(window, page, row);
        if (auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(node))
            return unit->getItemData();
        if (auto* unit = dynamic_cast<ZRN_NodeDebrisUnit*>(node))
            return unit->getItemData();
        return nullptr;
    }
    static std::vector<uint16_t> rowTemplates(ZRN_LayerStoreHouse* window, int page)
    {
        std::vector<uint16_t> ids;
        for (int row = 0; row < window->getDataSource(page)->getCount(); ++row)
        {
            ZRN_ItemData* item = rowItem(window, page, row);
            // Zero marks a row without a record, so the list keeps one entry per row and positions
            // can still be compared.
            ids.push_back(item ? item->getTypeID() : 0);
        }
        return ids;
    }

    // Both functions are members, so they outlive the windows and entrances made from them:
    // TearDown() empties the scene before the fixture's members are destroyed.
    ZRN_FunctionStoreHouse bag;
    ZRN_FunctionEqiup equipment;
};

// Rows run in data-source order: item rows by descending template id, equipment and debris by
// ascending sort weight (the table fills bottom-up, so from the top the worn pieces and the
// debris ready to combine come first).
TEST_F(BagWindow, PagesListTheirRowsInTheirOrder)
{
    deliverPlayer();
    ZRN_LayerStoreHouse* items = open(bag);
    ASSERT_NE(items, nullptr);
    ZRN_LayerStoreHouse* gear = open(equipment);
    ASSERT_NE(gear, nullptr);
    // The window visits the debris page and comes back, so both of its lists are read after a page
    // switch.
    gear->setPage(ZRN_LayerStoreHouse::kPageDebris);
    gear->setPage(ZRN_LayerStoreHouse::kPageEquip);

    EXPECT_EQ(rowTemplates(items, ZRN_LayerStoreHouse::kPageItem),
              (std::vector<uint16_t>{30010, 20001, 3903, 3901, 3802, 3801, 2401, 1901, 1003, 1001}));
    EXPECT_EQ(rowTemplates(gear, ZRN_LayerStoreHouse::kPageDebris), (std::vector<uint16_t>{1301, 1201}))
        << "the debris ready to combine weighs more";

    const int equipRows = gear->getDataSource(ZRN_LayerStoreHouse::kPageEquip)->getCount();
    ASSERT_EQ(equipRows, 7);
    std::vector<ZRN_ItemData*> pieces;
    for (int row = 0; row < equipRows; ++row)
        pieces.push_back(rowItem(gear, ZRN_LayerStoreHouse::kPageEquip, row));
    // The comparison is strict, so pieces of equal weight may stand in either order.
    EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end(), [](ZRN_ItemData* a, ZRN_ItemData* b) {
        return a->getWeightValue() < b->getWeightValue();
    }));
    // Of the seven rows, 4 to 6 weigh the most and so are the three worn pieces, shown at the top
    // of the window.
    for (int row = 4; row < equipRows; ++row)
        EXPECT_TRUE(pieces[row]->getIsUsed()) << "row " << row << " is a worn piece";

    // Usage by template type on the item page.
    struct Case
    {
        uint8_t type;
        int usage;
    };
    // The expected usages are written as numbers, so a change to a returned value fails here.
    // Types 39 and 17 share one result.
    const Case cases[] = {{38, 4}, {24, 16}, {19, 64}, {39, 0x8000}, {17, 0x8000}};
    for (const Case& c : cases)
        EXPECT_EQ(ZRN_LayerStoreHouse::itemPageUsage(c.type), c.usage) << "type " << int(c.type);
    // Rows count from 0, so row 6 is the seventh id in the list above, the box 2401.
    auto* box = dynamic_cast<ZRN_NodeItemUnit*>(rowNode(items, ZRN_LayerStoreHouse::kPageItem, 6));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getUsage(), ZRN_NodeItemUnit::kUsageOpenMore);
    auto* piece = dynamic_cast<ZRN_NodeItemUnit*>(rowNode(gear, ZRN_LayerStoreHouse::kPageEquip, 0));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getUsage(), ZRN_NodeItemUnit::kUsageUpgrade);
    EXPECT_EQ(piece->getItemType(), ZRN_NodeItemUnit::kKindEquip);

    // A page number out of range is refused and leaves the current page as it was.
    EXPECT_FALSE(items->setPage(3));
    EXPECT_EQ(items->getPage(), ZRN_LayerStoreHouse::kPageItem);
}

TEST_F(BagWindow, FunctionsOpenTheirPagesWithTheirTabsAndTheDebrisDotFollowsCombining)
{
    deliverPlayer();
    ZRN_LayerStoreHouse* items = open(bag);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getPage(), ZRN_LayerStoreHouse::kPageItem);
    EXPECT_TRUE(items->getItemTabs()->isVisible());
    EXPECT_FALSE(items->getEquipTabs()->isVisible());
    EXPECT_FALSE(items->getDebrisDot()->isVisible()) << "hidden on the item page";
    // Ten is the number of rows the item page lists for this player; the equipment window counts
    // its seven pieces in the same label.
    EXPECT_EQ(items->getCountLabel()->getString(), "10");

    ZRN_LayerStoreHouse* gear = open(equipment);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->getPage(), ZRN_LayerStoreHouse::kPageEquip);
    EXPECT_TRUE(gear->getEquipTabs()->isVisible());
    EXPECT_FALSE(gear->getItemTabs()->isVisible());
    EXPECT_TRUE(gear->getDebrisDot()->isVisible()) << "twelve helmet debris combine";
    EXPECT_EQ(gear->getCountLabel()->getString(), "7");

    // Two helmet debris fewer: none can be combined.
    deliverStore(10614, zrntest::BodyWriter().u16(1).u64(990021).u16(9));
    ASSERT_FALSE(store()->hasComposeEquip());
    // onResetWnd() works the dot out again from the store, so it has to follow the delivery.
    gear->onResetWnd();
    EXPECT_FALSE(gear->getDebrisDot()->isVisible());

    // With a non-zero parameter the equipment function opens on the debris page.
    int debris = 1;
    // The flag travels as an untyped pointer to an int, so the variable must have that type and
    // live through the call.
    ZRN_LayerStoreHouse* debrisPage = open(equipment, &debris);
    ASSERT_NE(debrisPage, nullptr);
    EXPECT_EQ(debrisPage->getPage(), ZRN_LayerStoreHouse::kPageDebris);
    EXPECT_TRUE(debrisPage->getEquipTabs()->isVisible());
}

TEST_F(BagWindow, AnEmptyDebrisPageHidesTheListAndTheCount)
{
    // Each entry is uid, template id and count. The bag gets two of item 3801 and one piece of
    // equipment, 101, and no debris at all, so the equipment count at the end reads 1.
    deliverBag({{31, 3801, 2}, {32, 101, 1}});
    ZRN_LayerStoreHouse* gear = open(equipment);
    ASSERT_NE(gear, nullptr);
    EXPECT_TRUE(gear->getScrollNode()->isVisible());
    EXPECT_FALSE(gear->getDebrisEmptyNode()->isVisible());
    // The table of ways has to be loaded before the page switch, because the empty page takes its
    // shortcuts from it.
    ASSERT_TRUE(ZRN_ItemCollection::getInstance()->load());
    gear->onItemDebrisClicked(nullptr);
    EXPECT_EQ(gear->getPage(), ZRN_LayerStoreHouse::kPageDebris);
    EXPECT_TRUE(gear->getDebrisEmptyNode()->isVisible());
    EXPECT_FALSE(gear->getScrollNode()->isVisible());
    EXPECT_FALSE(gear->getCountNode()->isVisible());
    // The page shows the shortcuts of the second debris list ("1,2,3,4"), its top in view.
    auto* none = findOfType<ZRN_DebrisNodeNone>(gear->getDebrisEmptyNode());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getID(), 2);
    ASSERT_NE(none->getWay(1), nullptr);
    // Only the first two ways of the list get a place, so of 1, 2, 3 and 4 the node shows 1 and 2.
    EXPECT_EQ(none->getWay(0)->getwayID(), 1);
    EXPECT_EQ(none->getWay(1)->getwayID(), 2);
    auto* view = dynamic_cast<engine::ScrollView*>(none->getParent());
    ASSERT_NE(view, nullptr);
    // The offset is the view's height less the content's. A view 300 high over content 500 high
    // would give -200, which lines up the two top edges; an offset of 0 would show the bottom.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - none->getContentSize().height);
    // Leaving the page has to undo what the empty list changed: its node goes and the count
    // returns.
    gear->onEquipPageClicked(nullptr);
    EXPECT_FALSE(gear->getDebrisEmptyNode()->isVisible());
    EXPECT_TRUE(gear->getCountNode()->isVisible());
    EXPECT_EQ(gear->getCountLabel()->getString(), "1");
}

// A record whose template is gone keeps its row as an empty node; the other rows stay in place.
TEST_F(BagWindow, ARowWithoutATemplateKeepsItsPlaceEmpty)
{
    deliverBag({{41, 3801, 2}, {42, 1901, 3}});
    // A record of a template id the table does not hold, put among the materials.
    zrntest::BodyWriter record;
    // Uid 43 gets template id 1950, which lies between 3801 and 1901. With ids descending, the
    // record belongs in the middle row.
    bagRecord(record, 43, 1950, 1, 1);
    // The record is wrapped in a whole frame because the buffer takes in frames. The read position
    // is then moved past the header, so that readMsgBuffer() starts at the record's first byte.
    const zrntest::Bytes wire = zrntest::GameFrame{10602, 0, record.bytes()}.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    auto* orphan = new ZRN_ItemData();
    // autorelease() hands the creating reference to the pool, so nothing has to be deleted here
    // even if an assertion below ends the test early.
    orphan->autorelease();
    ASSERT_TRUE(orphan->readMsgBuffer(buffer));
    // This guards the premise: if the table ever gained id 1950, the row would be an ordinary one
    // and the test would prove nothing.
    ASSERT_EQ(orphan->getItemTemplate(), nullptr);
    // The container is named outright as 19, since the record has no template to take a type from.
    store()->addItemByType(19, orphan);

    ZRN_LayerStoreHouse* items = open(bag);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->getDataSource(ZRN_LayerStoreHouse::kPageItem)->getCount(), 3);
    EXPECT_EQ(rowTemplates(items, ZRN_LayerStoreHouse::kPageItem), (std::vector<uint16_t>{3801, 0, 1901}));
    engine::Node* empty = rowNode(items, ZRN_LayerStoreHouse::kPageItem, 1);
    ASSERT_NE(empty, nullptr);
    // The placeholder is a node but not an item unit. rowItem() therefore finds no record in it,
    // which is the 0 in the list above.
    EXPECT_EQ(dynamic_cast<ZRN_NodeItemUnit*>(empty), nullptr);
    EXPECT_NE(dynamic_cast<ZRN_NodeItemUnit*>(rowNode(items, ZRN_LayerStoreHouse::kPageItem, 2)), nullptr);
}

TEST_F(BagWindow, UseRepliesShowTheirTexts)
{
    deliverPlayer();
    ZRN_LayerStoreHouse* items = open(bag);
    ASSERT_NE(items, nullptr);
    struct Case
    {
        zrntest::Bytes body;
        const char* text;
    };
    // The first byte is the reply's code. Code 5 carries a uid as well, and the item behind it
    // picks the wording: 990051 and 990052 each have their own text and 990061 a general one,
    // while uid 123 shows nothing.
    const Case cases[] = {
        {zrntest::BodyWriter().u8(2).bytes(), "数量不足"},
        {zrntest::BodyWriter().u8(4).bytes(), "已达今日使用上限"},
        {zrntest::BodyWriter().u8(5).u64(990051).bytes(), "体力已达上限，无需补充"},
        {zrntest::BodyWriter().u8(5).u64(990052).bytes(), "精力已达上限，无需补充"},
        {zrntest::BodyWriter().u8(5).u64(990061).bytes(), "已达上限，无需补充"},
        {zrntest::BodyWriter().u8(5).u64(123).bytes(), nullptr},
        {zrntest::BodyWriter().u8(3).bytes(), nullptr},
    };
    for (const Case& c : cases)
    {
        // Messages pile up from case to case, so each case compares with the count taken just
        // before its own delivery.
        const size_t before = PopUps::floatingMessages().size();
        deliver(items, Msg::kUseReply, c.body);
        const std::vector<std::string> shown = PopUps::floatingMessages();
        if (c.text)
        {
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(shown.back(), c.text);
        }
        else
            EXPECT_EQ(shown.size(), before) << "nothing for this reply";
    }
}

// Against the stand-in server: one box opens at once, a stack of several opens the count
// window, a stone is used, the ready debris combines into its helmet.
TEST_F(BagWindow, RowsSendUseOpenAndCombineAndShowTheResults)
{
    // This test needs a live connection, as it reads the requests the window really sends as well
    // as handling their replies.
    connect();
    ZRN_LayerStoreHouse* items = open(bag);
    ASSERT_NE(items, nullptr);

    // The second argument is how many boxes the row holds. With two, the count window opens and
    // nothing is sent yet, hence no loading mask; with one, the request goes out at once.
    items->onBoxOpen(item(990041), 2);
    EXPECT_NE(findOfType<ZRN_LayerItemUse>(items), nullptr) << "two boxes ask how many";
    EXPECT_FALSE(PopUps::hasLoading());

    items->onBoxOpen(item(990041), 1);
    EXPECT_TRUE(PopUps::hasLoading());
    const auto opened = server.waitForFrame(Msg::kOpenBox, kDeadline);
    ASSERT_TRUE(opened);
    zrntest::BodyReader openBody(opened->body);
    // A box is named by its template id, 2401, followed by the count. Using an item, further down,
    // sends the 64-bit uid and the count instead.
    EXPECT_EQ(openBody.u16(), 2401);
    EXPECT_EQ(openBody.u8(), 1);
    // The frame's arrival only proves that the request left. The loop has to be pumped until the
    // reply is handled and the reward window appears.
    ASSERT_TRUE(pumpUntil([&] { return findOfType<ZRN_LayerIconRewardMore>(items) != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());

    // The box's own "开启" opens one too, whatever function its template names.
    items->onItemUseClicked(item(990041));
    const auto openedByUse = server.waitForFrame(Msg::kOpenBox, kDeadline);
    ASSERT_TRUE(openedByUse);
    zrntest::BodyReader useOpenBody(openedByUse->body);
    EXPECT_EQ(useOpenBody.u16(), 2401);
    EXPECT_EQ(useOpenBody.u8(), 1);
    // The mask has to drop before the next request, so that a later wait cannot be satisfied by
    // this reply.
    ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));

    items->onItemUseClicked(item(990051));
    const auto use = server.waitForFrame(Msg::kUse, kDeadline);
    ASSERT_TRUE(use);
    zrntest::BodyReader useBody(use->body);
    EXPECT_EQ(useBody.u64(), 990051u);
    EXPECT_EQ(useBody.u8(), 1);
    ASSERT_TRUE(pumpUntil([] { return !PopUps::hasLoading(); }));

    ZRN_LayerStoreHouse* gear = open(equipment);
    ASSERT_NE(gear, nullptr);
    // The count is taken right before combining, so the wait below looks for exactly one new piece
    // whatever the player already had.
    const int before = gear->getDataSource(ZRN_LayerStoreHouse::kPageEquip)->getCount();
    gear->onCombineCallBack(item(990021));
    const auto combine = server.waitForFrame(Msg::kCombine, kDeadline);
    ASSERT_TRUE(combine);
    // Combining names the debris by template id, 1201, although the call was given the record with
    // uid 990021.
    EXPECT_EQ(zrntest::BodyReader(combine->body).u16(), 1201);
    ASSERT_TRUE(pumpUntil([&] { return gear->getDataSource(ZRN_LayerStoreHouse::kPageEquip)->getCount() == before + 1; }));
    EXPECT_NE(findOfType<ZRN_LayerIconRewardMore>(gear), nullptr);
    EXPECT_FALSE(gear->getDebrisDot()->isVisible()) << "two debris left";
}

TEST_F(BagWindow, TheBagEntranceDotShowsWhileABoxIsHeld)
{
    deliverPlayer();
    ZRN_NodeStoreHouseEntrance* entrance = ZRN_NodeStoreHouseEntrance::create(&bag);
    ASSERT_NE(entrance, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(entrance);
    entrance->onResetWnd();
    ASSERT_NE(entrance->getNodeFlag(), nullptr);
    EXPECT_TRUE(entrance->getNodeFlag()->isVisible());
    // The store hears of the box's removal first and the entrance second. In the other order the
    // entrance would set its dot while the box was still held.
    deliverStore(10619, zrntest::BodyWriter().u16(1).u64(990041));
    deliver(entrance, 10619, zrntest::BodyWriter().u16(1).u64(990041).bytes());
    EXPECT_FALSE(entrance->getNodeFlag()->isVisible());
    EXPECT_FALSE(entrance->setFunctionInterface(&equipment)) << "bound to the bag only";
}
} // namespace

namespace
{
TEST_F(BagWindow, TheEquipmentBuildingTakesItsRowAndShowsItsMarkWhileDebrisCombine)
{
    deliverPlayer();
    // Here the function builds its own entrance, which has to come complete with its function item
    // and menu and already show its mark, with no onResetWnd() call in between.
    auto* building = dynamic_cast<ZRN_FunctionBuildingEntrance*>(equipment.createEntrance());
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->getIsActive()) << "twelve helmet debris combine";
    EXPECT_NE(building->getFunctionItem(), nullptr);
    EXPECT_NE(building->getMenu(), nullptr);
}
} // namespace

namespace
{
// Where-to-obtain from the bag: the pop-up of a debris records the equipment function and the
// debris; the equipment function, entered again with its debris flag, reopens the pop-up, or,
// once the debris was combined away, drops the memo and opens nothing.
TEST_F(BagWindow, WhereToObtainComesBackToTheDebrisOrForgetsItOnceGone)
{
    deliverPlayer();
    ZRN_ItemCollection* memo = ZRN_ItemCollection::getInstance();
    ASSERT_TRUE(memo->load());
    ZRN_LayerStoreHouse* gear = open(equipment);
    ASSERT_NE(gear, nullptr);
    gear->onCollectItemCallBack(item(990021));
    auto* popup = findOfType<ZRN_DebrisLayerCollect>(gear);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(memo->getfunctionID(), 106);
    // The memo finds the record again by uid in the store, so this holds only while the debris is
    // there.
    EXPECT_EQ(memo->getItemData(), item(990021));
    // Helmet debris: ways 1 and 2, the first on top.
    engine::Node* ways = popup->getWayList()->getContainer();
    ASSERT_EQ(ways->getChildrenCount(), 2u);
    auto* first = dynamic_cast<ZRN_ItemNodeCollect*>(ways->getChildren().at(0));
    auto* second = dynamic_cast<ZRN_ItemNodeCollect*>(ways->getChildren().at(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getWay()->getwayID(), 1);
    // A larger y is higher up, so this puts the first way above the second.
    EXPECT_GT(first->getPositionY(), second->getPositionY());

    int debrisPage = 1;
    // A second window is opened with the debris flag while the memo still names uid 990021, and
    // that is what brings the pop-up back.
    ZRN_LayerStoreHouse* back = open(equipment, &debrisPage);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPage(), ZRN_LayerStoreHouse::kPageDebris);
    auto* reopened = findOfType<ZRN_DebrisLayerCollect>(back);
    ASSERT_NE(reopened, nullptr) << "the pop-up of the debris comes back";
    EXPECT_EQ(reopened->getTid(), 1201);

    // The debris is combined away while the player is elsewhere.
    deliverStore(10619, zrntest::BodyWriter().u16(1).u64(990021));
    ZRN_LayerStoreHouse* gone = open(equipment, &debrisPage);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(findOfType<ZRN_DebrisLayerCollect>(gone), nullptr);
    EXPECT_EQ(memo->getfunctionID(), 0);

    // Closing a pop-up forgets the memo; opened from the equipment function without the flag
    // the memo is cleared too.
    gear->onCollectItemCallBack(item(990022));
    EXPECT_EQ(memo->getfunctionID(), 106);
    findOfType<ZRN_DebrisLayerCollect>(gear)->onCloseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(memo->getfunctionID(), 0);
    EXPECT_EQ(memo->getItemData(), nullptr);
    // The singleton is destroyed so that neither its memo nor its loaded table reaches the next
    // test.
    ZRN_ItemCollection::destroyInstance();
}

// The pop-up's heading: the kind's icon at level 1, rank 0, its name in its star's colour, the
// count owned (a needed item counts only materials, container 19) and "/needed" right after it.
TEST_F(BagWindow, WhereToObtainShowsTheKindItsCountOwnedAndTheCountNeeded)
{
    deliverPlayer();
    ASSERT_TRUE(ZRN_ItemCollection::getInstance()->load());
    // The pop-up has no parent in this test, so the RefPtr is what keeps it alive.
    engine::RefPtr<ZRN_DebrisLayerCollect> popup(ZRN_DebrisLayerCollect::create());
    ASSERT_NE(popup, nullptr);
    auto labelOf = [&](const char* name) { return dynamic_cast<engine::Label*>(findNode(popup.get(), name)); };
    ASSERT_NE(labelOf("have"), nullptr);
    ASSERT_NE(labelOf("max"), nullptr);
    // The expected colour comes from running the same helper on a throwaway label, so the test
    // follows the palette instead of fixing a value. The template is used unchecked, so only ids
    // the table holds may be passed.
    auto nameColour = [](uint16_t tid) {
        engine::RefPtr<engine::Label> probe(engine::Label::createWithSystemFont("", "", 20));
        NSGameHelper::setLabelColor(probe.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                    ZRN_ItemTemplateData::getInstance()->getItemTemplate(tid)->getItemStar());
        return probe->getTextColor();
    };
    auto iconOf = [&]() -> ZRN_ItemNodeIcon* {
        engine::Node* holder = findNode(popup.get(), "icon");
        // Exactly one child is demanded, so an icon left over from the kind shown before makes
        // this null and fails the test.
        return holder && holder->getChildrenCount() == 1 ? dynamic_cast<ZRN_ItemNodeIcon*>(holder->getChildren().front())
                                                         : nullptr;
    };

    const struct
    {
        uint16_t tid;
        uint32_t cost;
        const char* have;
        const char* max;
    } needed[] = {{1901, 40, "25", "/40"}, {3901, 3, "0", "/3"}};
    // Of material 1901 the player owns 25. Item 3901 is in the bag too, as the item page lists it,
    // but it is not a material and so reads 0.
    for (const auto& n : needed)
    {
        SCOPED_TRACE(n.tid);
        popup->setTidAndCost(n.tid, n.cost);
        EXPECT_EQ(text(popup.get(), "name"), ZRN_ItemTemplateData::getInstance()->getItemTemplate(n.tid)->getName());
        EXPECT_EQ(labelOf("name")->getTextColor(), nameColour(n.tid));
        EXPECT_EQ(text(popup.get(), "have"), n.have);
        EXPECT_EQ(text(popup.get(), "max"), n.max);
        // The needed count starts where the owned count ends: with "have" at x 100 and 22 wide,
        // "max" stands at 122. It has to be placed anew for each kind, since "25" and "0" differ
        // in width.
        EXPECT_FLOAT_EQ(labelOf("max")->getPositionX(),
                        labelOf("have")->getPositionX() + labelOf("have")->getContentSize().width);
        ZRN_ItemNodeIcon* icon = iconOf();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getBoundTemplate(), ZRN_ItemTemplateData::getInstance()->getItemTemplate(n.tid));
        EXPECT_EQ(icon->getBoundLevel(), 1);
        EXPECT_EQ(icon->getBoundRank(), 0);
    }
    // The loop ended on 3901, so that is the name an unknown kind must leave standing.
    popup->setTidAndCost(4242, 1);
    EXPECT_EQ(text(popup.get(), "name"), ZRN_ItemTemplateData::getInstance()->getItemTemplate(3901)->getName())
        << "an unknown kind leaves the name";

    // An owned debris: its own count against its compose count.
    popup->setItemData(item(990021));
    EXPECT_EQ(text(popup.get(), "have"), "12");
    EXPECT_EQ(text(popup.get(), "max"),
              "/" + std::to_string(item(990021)->getItemTemplate()->getComposeNeedCount()));
    EXPECT_EQ(labelOf("name")->getTextColor(), nameColour(1201));
    ASSERT_NE(iconOf(), nullptr);
    // The icon is bound to the kind and not to the player's record, even though the pop-up was
    // given one.
    EXPECT_EQ(iconOf()->getBoundData(), nullptr);
    EXPECT_EQ(iconOf()->getBoundLevel(), 1);
    popup->onCloseClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_ItemCollection::destroyInstance();
}

// The empty-page node: the first two known ways of its entry, drawn like rows with the level
// that opens them; a shortcut enters its way's function on the next frame, a campaign dungeon
// with its chapter's mode.
TEST_F(BagWindow, EmptyPageShortcutsShowTheirWaysAndEnterOnTheNextFrame)
{
    deliverPlayer();
    ASSERT_TRUE(ZRN_ItemCollection::getInstance()->load());
    // A new node already shows entry 1, with no setID() call needed.
    engine::RefPtr<ZRN_DebrisNodeNone> none(ZRN_DebrisNodeNone::create());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getContentSize().width, ZRN_DebrisNodeNone::getNodeSize().width);
    EXPECT_EQ(none->getContentSize().height, ZRN_DebrisNodeNone::getNodeSize().height);

    // Entry 1 ("5,3,1"): recruit (open from level 3) and the elite dungeon.
    EXPECT_EQ(none->getID(), 1);
    // The entry lists three ways but the node has two places, so way 1 is left out.
    ASSERT_TRUE(none->getWay(0) && none->getWay(1));
    EXPECT_EQ(none->getWay(0)->getwayID(), 5);
    EXPECT_EQ(none->getWay(1)->getwayID(), 3);
    EXPECT_EQ(dynamic_cast<engine::Label*>(findNode(none.get(), "name1"))->getString(), "招募");
    EXPECT_EQ(dynamic_cast<engine::Label*>(findNode(none.get(), "des2"))->getString(), "精英关卡第1章第1关掉落");
    EXPECT_TRUE(none->getGoButton(0)->isVisible());
    EXPECT_EQ(none->getLimitLabel(0)->getString(), "");
    pushLevel(2);
    // Setting the same entry again works its shortcuts out at the new level. At level 2, one short
    // of the 3 that recruiting needs, the button gives way to the level text.
    none->setID(1);
    EXPECT_FALSE(none->getGoButton(0)->isVisible());
    EXPECT_EQ(none->getLimitLabel(0)->getString(), "3级开启");

    // An entry past the list fills nothing.
    none->setID(3);
    // Both places must be emptied too, or the ways of entry 1 would stay behind under the new id.
    EXPECT_EQ(none->getWay(0), nullptr);
    EXPECT_EQ(none->getWay(1), nullptr);

    // Entry 2: the campaign dungeon 100102 opens in the normal mode at its chapter.
    pushLevel(23);
    ZRN_SceneMain* scene = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    // The scene has to be running, because the jump is carried out by a later frame.
    runScene(scene);
    auto* campaign = new TestFunction(ZRN_ItemNodeCollect::kCampaignFunction);
    // The function already registered under this type is removed first, so that the test's own can
    // take its place and see the jump.
    ZRN_FunctionManager::getInstance()->deleteFunction(campaign->getFunctionType());
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(campaign));
    ZRN_AbsolvedEntry entered;
    int entries = 0;
    // The entry is copied inside the hook, so the checks below do not depend on how long the data
    // it points to lives. The hook writes to locals by reference and must not run once the test
    // has ended.
    campaign->m_windowHook = [&] {
        ++entries;
        if (campaign->m_pLastData)
            entered = *static_cast<ZRN_AbsolvedEntry*>(campaign->m_pLastData);
    };
    none->setID(2);
    scene->addChild(none.get());
    none->onEnterClicked(none->getGoButton(0), engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(entries, 0) << "the jump waits for the next frame";
    // The wait is bounded, so a jump that never comes fails the test instead of hanging it.
    ASSERT_TRUE(runUntil([&] { return entries > 0; }, 10));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(entered.defaultType, 0);
    EXPECT_EQ(entered.chapter, 101u);
    EXPECT_EQ(entered.dungeon, 100102u);
    ZRN_ItemCollection::destroyInstance();
}

TEST_F(BagWindow, WayRowsOpenByLevelAndJumpToTheirCampaignMode)
{
    deliverPlayer();
    // These rows cover the forms chapter_id takes for the campaign, function 103: 0 for none, 1
    // for a mode alone, and a full dungeon id in either mode. The last row leads to another
    // function.
    const char* rows = R"(<ways>
        <way id="1" func_id="103" name="a" des="" chapter_id="0"/>
        <way id="2" func_id="103" name="b" des="" chapter_id="1"/>
        <way id="3" func_id="103" name="c" des="" chapter_id="200101"/>
        <way id="4" func_id="103" name="d" des="" chapter_id="100102"/>
        <way id="5" func_id="308" name="e" des="" chapter_id="0"/>
    </ways>)";
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(rows), tinyxml2::XML_SUCCESS);
    std::vector<std::shared_ptr<ZRN_CollectionInfo>> ways;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("way"); row;
         row = row->NextSiblingElement("way"))
    {
        // Rows are kept in document order, so ways[0] is the way with id 1; the indices used below
        // rely on that.
        ways.push_back(std::make_shared<ZRN_CollectionInfo>());
        ways.back()->readXmlData(row);
    }

    struct Entry
    {
        size_t way;
        uint8_t mode;
        uint32_t chapter, dungeon;
    };
    // The columns are index, mode, chapter and dungeon. Dungeon 200101 gives mode 1 and chapter
    // 201, 100102 gives mode 0 and chapter 101, and a bare 1 picks mode 1 with no chapter or
    // dungeon.
    for (const Entry& e : {Entry{0, 0, 0, 0}, Entry{1, 1, 0, 0}, Entry{2, 1, 201, 200101}, Entry{3, 0, 101, 100102}})
    {
        const ZRN_AbsolvedEntry entry = ZRN_ItemNodeCollect::campaignEntry(*ways[e.way]);
        EXPECT_EQ(entry.defaultType, e.mode) << "way " << e.way;
        EXPECT_EQ(entry.chapter, e.chapter) << "way " << e.way;
        EXPECT_EQ(entry.dungeon, e.dungeon) << "way " << e.way;
    }

    const uint16_t hard = ZRN_GameController::getInstance()->getAbsolvedHardLv();
    // The level has to be above 1, since the test then plays one level below it.
    ASSERT_GT(hard, 1);
    ZRN_ItemNodeCollect* row = ZRN_ItemNodeCollect::create(0);
    ASSERT_NE(row, nullptr);
    pushLevel(static_cast<uint16_t>(hard - 1));
    row->setTargetCollectPlace(ways[1]);
    EXPECT_FALSE(row->getGoButton()->isVisible());
    EXPECT_EQ(row->getLimitLabel()->getString(), std::to_string(hard) + "级开启");
    pushLevel(hard);
    // A reset alone must notice the new level; the way is not set again.
    row->onResetWnd();
    EXPECT_TRUE(row->getGoButton()->isVisible());
    EXPECT_EQ(row->getLimitLabel()->getString(), "");
    row->setTargetCollectPlace(ways[0]);
    EXPECT_TRUE(row->getGoButton()->isVisible()) << "the campaign itself is always open";

    // A dungeon of the difficult mode below the mode's level: the level, no go button.
    ZRN_ItemNodeCollect* elite = ZRN_ItemNodeCollect::create(0);
    ASSERT_NE(elite, nullptr);
    pushLevel(static_cast<uint16_t>(hard - 1));
    elite->setTargetCollectPlace(ways[2]);
    EXPECT_FALSE(elite->getGoButton()->isVisible());
    EXPECT_EQ(elite->getLimitLabel()->getString(), std::to_string(hard) + "级开启");
    // A normal dungeon at that level is not held back by it.
    ZRN_ItemNodeCollect* normal = ZRN_ItemNodeCollect::create(0);
    ASSERT_NE(normal, nullptr);
    // The player is still one level short of the difficult mode here, so the visible button shows
    // that the limit depends on the dungeon's mode.
    normal->setTargetCollectPlace(ways[3]);
    EXPECT_TRUE(normal->getGoButton()->isVisible());
    // The level goes back up so that the limit of the difficult mode plays no part in the last
    // case.
    pushLevel(hard);

    row->setTargetCollectPlace(ways[4]);
    // Way 5 names function 308, and its click ends in a notice instead of a jump. The message is
    // there as soon as the call returns, with no frame run in between.
    row->onEnterClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_FALSE(PopUps::floatingMessages().empty());
    EXPECT_EQ(PopUps::floatingMessages().back(), "请关注近期活动");
}
} // namespace

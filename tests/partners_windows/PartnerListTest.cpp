/*
 * Checks the partner list from its data sources up to the windows that show them. Tests either
 * refresh a source by hand or open a window, then find rows by tag inside the table's cells and
 * read their labels and buttons. The expected values rest on the fixture's roster of eight
 * partners, uids 880001 to 880008, so a change to that sample shifts counts and row indexes here.
 * Sources are refreshed before they are read, and windows get a frame to run before their cells
 * are looked up. Server messages go separately to the data center and to the window, which lets a
 * test look at the state between the two.
 */
#include "PartnerWindowsFixture.h"

#include "ItemMessages.h"
#include "PartnerMessages.h"

#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "partners/ZRN_CardDebrisDataSource.h"
#include "partners/ZRN_FunctionPartner.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerDataSource.h"
#include "partners/ZRN_PartnerLayerMain.h"
#include "partners/ZRN_PartnerLayerStore.h"
#include "partners/ZRN_PartnerNodeEntrance.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace
{
std::vector<uint64_t> uidsOf(const RefVector<ZRN_PartnerData>& partners)
{
    std::vector<uint64_t> out;
    for (const ZRN_PartnerData* p : partners)
        out.push_back(p->getUid());
    return out;
}

// Gives null both when the table has no cell at the index and when the cell holds no partner row
// under the tag, so callers assert on the result before using it.
ZRN_PartnerNodeMain* rowOf(TableView* table, ssize_t index)
{
    TableViewCell* cell = table->cellAtIndex(index);
    return cell ? dynamic_cast<ZRN_PartnerNodeMain*>(cell->getChildByTag(ZRN_PartnerDataSource::kCellTag)) : nullptr;
}

// A data source whose guide points at a row.
class GuidedSource : public ZRN_PartnerDataSource
{
public:
    explicit GuidedSource(int index) : m_nIndex(index) {}

protected:
    // Overriding this one read feeds a fixed index to the base class, whose getClickIndex then
    // resolves it with its own rules.
    int readClickIndex() const override { return m_nIndex; }

private:
    int m_nIndex;
};
} // namespace

class PartnerListTest : public PartnerWindowsFixture
{
};

// The older list window lists the whole roster, ascending by sort key, so that with row 0 at
// the bottom the best partner (the six-star one) is the top row.
TEST_F(PartnerListTest, TheStoreWindowListsTheRosterWithTheBestAtTheTop)
{
    RefPtr<ZRN_PartnerLayerStore> store = ZRN_PartnerLayerStore::create();
    ASSERT_NE(store, nullptr);
    director()->getRunningScene()->addChild(store.get());
    // The cells looked up below exist once the window is on a running scene and has had a frame.
    runFrames(1);

    EXPECT_EQ(text(store->getLayerMain()->getLabelCount()), "数量:8");
    const RefVector<ZRN_PartnerData>& rows = store->getDataSource()->getPartners();
    ASSERT_EQ(rows.size(), 8u);
    // The strict comparison lets partners of equal weight stand in either order.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](ZRN_PartnerData* a, ZRN_PartnerData* b) {
        return a->getWeightValue() < b->getWeightValue();
    }));
    EXPECT_EQ(rows.at(7)->getUid(), 880008u) << "the six-star partner is last, on top";
    EXPECT_EQ(rows.at(7)->getPartnerTemplate()->getStar(), 6);

    TableView* table = store->getLayerMain()->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getVerticalFillOrder(), TableView::VerticalFillOrder::BottomUp);
    ZRN_PartnerNodeMain* top = rowOf(table, 7);
    ASSERT_NE(top, nullptr) << "the top of the list is in view";
    EXPECT_EQ(top->getData()->getUid(), 880008u);

    // Sorting by uid puts the larger first.
    ZRN_PartnerDataSource byUid;
    // refresh fills the source from the roster; sort then reorders that list, so it has to come
    // second.
    byUid.refresh();
    byUid.sort();
    EXPECT_EQ(uidsOf(byUid.getPartners()),
              (std::vector<uint64_t>{880008, 880007, 880006, 880005, 880004, 880003, 880002, 880001}));
}

TEST_F(PartnerListTest, ARowShowsItsPartner)
{
    RefPtr<ZRN_PartnerNodeMain> row = ZRN_PartnerNodeMain::create();
    ASSERT_NE(row, nullptr);
    ZRN_PartnerData* xiao = partner(880001); // 1001, rank 3, level 23, fate 2
    row->setData(xiao);
    EXPECT_EQ(textOf(row.get(), "name"), "柳寒川+3");
    // The expected text is computed from the partner with the format "%.f", which rounds to a
    // whole number, so the check follows the attribute formula instead of fixing its result.
    EXPECT_EQ(textOf(row.get(), "attack"), ZRN_ResWindow::formatString("%.f", xiao->getAttributeByType(1)));
    EXPECT_EQ(textOf(row.get(), "hp"), ZRN_ResWindow::formatString("%.f", xiao->getAttributeByType(2)));
    EXPECT_EQ(textOf(row.get(), "fate"), "2级");
    EXPECT_EQ(textOf(row.get(), "type"), "刚猛");
    EXPECT_EQ(textOf(row.get(), "zizhi"), "14");
    EXPECT_EQ(textOf(row.get(), "fight"), std::to_string(xiao->getFightPower()));
    auto* icon = dynamic_cast<ZRN_PartnerNodeIcon*>(row->getNodeIcon()->getChildByTag(ZRN_PartnerNodeMain::kIconTag));
    ASSERT_NE(icon, nullptr);
    // Compares pointers: the icon is bound to the very record the row was given, not to an equal
    // copy.
    EXPECT_EQ(icon->getBoundData(), xiao);
    EXPECT_TRUE(dynamic_cast<ControlButton*>(findNode(row.get(), "btn_polish"))->isEnabled());
    EXPECT_FALSE(findNode(row.get(), "battle")->isVisible());

    // Another partner reuses the icon; fate level 0 disables the fate button.
    row->setData(partner(880006));
    // One child after the second setData means the icon was rebound, not added again; that is also
    // why the pointer taken earlier can still be read on the next line.
    EXPECT_EQ(row->getNodeIcon()->getChildrenCount(), 1u);
    EXPECT_EQ(icon->getBoundData(), partner(880006));
    EXPECT_EQ(textOf(row.get(), "fate"), "0级");
    EXPECT_FALSE(dynamic_cast<ControlButton*>(findNode(row.get(), "btn_polish"))->isEnabled());
}

TEST_F(PartnerListTest, UsageBitsShowTheirGroups)
{
    struct Case
    {
        // A bit mask: 2 shows the normal group, 4 the select group and 8 the stand-up button. So
        // 12 is 4 + 8 and shows the last two, 14 sets the three bits, and 0 hides everything
        // checked here.
        int usage;
        bool normal, select, standUp;
    };
    const Case cases[] = {
        {2, true, false, false},  {4, false, true, false}, {8, false, false, true},
        {12, false, true, true},  {14, true, true, true},  {0, false, false, false},
    };
    RefPtr<ZRN_PartnerNodeMain> row = ZRN_PartnerNodeMain::create();
    EXPECT_TRUE(findNode(row.get(), "normal")->isVisible()) << "a new row shows usage 2";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.usage);
        row->setUsage(c.usage);
        EXPECT_EQ(findNode(row.get(), "normal")->isVisible(), c.normal);
        // The drawer button has no bit of its own; it follows the normal group.
        EXPECT_EQ(findNode(row.get(), "btn_drawer")->isVisible(), c.normal);
        EXPECT_EQ(findNode(row.get(), "select")->isVisible(), c.select);
        EXPECT_EQ(findNode(row.get(), "btn_stand_up")->isVisible(), c.standUp);
    }
}

TEST_F(PartnerListTest, ButtonsCallTheirCallbacksWithTheRowAndItsPartner)
{
    RefPtr<ZRN_PartnerNodeMain> row = ZRN_PartnerNodeMain::create();
    row->setData(partner(880002));
    for (const char* name : {"btn_update", "btn_enhance", "btn_polish", "btn_select", "btn_stand_up"})
        press(row.get(), name); // nothing set: nothing happens

    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        // The name is captured by value because the parameter is gone once record returns, while
        // the call list and the row outlive the callbacks' use and are captured by reference.
        return [&calls, what, &row](Node* node, ZRN_PartnerData* p) {
            EXPECT_EQ(node, row.get());
            calls.push_back(std::string(what) + ":" + std::to_string(p->getUid()));
        };
    };
    row->setUpdateLvCallBack(record("update"));
    row->setEnhanceCallBack(record("enhance"));
    row->setPolishCallBack(record("fate"));
    row->setSelectCallBack(record("select"));
    for (const char* name : {"btn_update", "btn_enhance", "btn_polish", "btn_select", "btn_stand_up"})
        press(row.get(), name);
    // Five presses meet four callbacks: the select and the stand-up button both end in the select
    // callback, hence the two equal entries at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"update:880002", "enhance:880002", "fate:880002", "select:880002",
                                               "select:880002"}));
}

// The drawer slides open and shut with its timelines; a click while it moves is ignored,
// and opening one row's drawer closes the drawer of the row handed out last only.
TEST_F(PartnerListTest, TheDrawerActsOnceWhileItMovesAndClosesTheRowHandedOutLast)
{
    ZRN_PartnerDataSource source;
    source.refresh();
    RefPtr<ZRN_PartnerLayerMain> list = ZRN_PartnerLayerMain::create();
    director()->getRunningScene()->addChild(list.get());
    list->setDataSource(&source);
    runFrames(1);
    TableView* table = list->getTableView();
    ZRN_PartnerNodeMain* first = rowOf(table, 7);
    ZRN_PartnerNodeMain* second = rowOf(table, 6);
    ASSERT_TRUE(first && second);

    press(first, "btn_drawer");
    press(first, "btn_drawer");
    // Had the second press been taken, it would have toggled the drawer shut again and isOpen
    // would be false.
    EXPECT_TRUE(first->isOpen()) << "the second click came while the drawer moved";
    EXPECT_TRUE(first->isBusy());
    ASSERT_TRUE(runUntil([&] { return !first->isBusy(); }, 120));
    EXPECT_TRUE(findNode(first, "operat")->isVisible());
    EXPECT_EQ(dynamic_cast<ControlButton*>(findNode(first, "btn_drawer"))->getTitleForState(ControlState::Normal),
              "> >");

    // The row of index 7 is the last the table was handed.
    press(second, "btn_drawer");
    EXPECT_TRUE(second->isOpen());
    EXPECT_FALSE(first->isOpen()) << "the open row handed out last closes";
    // Both rows are moving now, one opening and one closing; the closed drawer's buttons are
    // checked for being hidden after its timeline has ended.
    ASSERT_TRUE(runUntil([&] { return !first->isBusy() && !second->isBusy(); }, 120));
    EXPECT_FALSE(findNode(first, "operat")->isVisible());

    // Any other open row stays open.
    ZRN_PartnerNodeMain* third = rowOf(table, 5);
    ASSERT_NE(third, nullptr);
    // Row 7 is already shut at this point, so opening row 5 finds nothing to close there, and row
    // 6 is left alone.
    press(third, "btn_drawer");
    EXPECT_TRUE(third->isOpen());
    EXPECT_TRUE(second->isOpen()) << "not in the cell handed out last";
    // The scene still holds the list after the test body ends, while the source is a local;
    // detaching keeps the list from reading a destroyed source.
    list->setDataSource(nullptr);
}

TEST_F(PartnerListTest, TheGuidesClickIndexMarksARow)
{
    // With eight partners loaded, -2 resolves to the last index, 7, which is the top row. -1 stays
    // -1 and marks no row, and an ordinary index such as 3 passes through unchanged.
    for (auto [given, expected] : std::vector<std::pair<int, int>>{{-2, 7}, {-1, -1}, {3, 3}})
    {
        GuidedSource source(given);
        source.refresh();
        EXPECT_EQ(source.getClickIndex(), expected) << given;
    }
}

// A partner the store removes while the list shows it: the row keeps its record readable
// until the list follows the store, which then drops the row.
TEST_F(PartnerListTest, ARemovedPartnerStaysReadableInItsRowUntilTheListFollows)
{
    RefPtr<ZRN_PartnerLayerStore> store = ZRN_PartnerLayerStore::create();
    director()->getRunningScene()->addChild(store.get());
    runFrames(1);
    TableView* table = store->getLayerMain()->getTableView();
    ZRN_PartnerNodeMain* top = rowOf(table, 7);
    ASSERT_NE(top, nullptr);
    // Copied before the removal, since the uid is needed for both messages and the final count.
    const uint64_t uid = top->getData()->getUid();

    // The qualified name is needed because the local variable store hides the fixture's function.
    // The data center hears of the removal here, and the window does not yet.
    deliver(PartnerWindowsFixture::store(), zrntest::PartnerMessages::partnersRemoved({uid}));
    ASSERT_EQ(partner(uid), nullptr);
    top->onResetWnd(); // reads the removed record
    EXPECT_FALSE(textOf(top, "name").empty());

    // The same message now reaches the window, which rebuilds its list from the data center: 8 - 1
    // = 7 rows. The old row pointer is not used past this point.
    deliver(store.get(), zrntest::PartnerMessages::partnersRemoved({uid}));
    EXPECT_EQ(text(store->getLayerMain()->getLabelCount()), "数量:7");
    const std::vector<uint64_t> shown = uidsOf(store->getDataSource()->getPartners());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), uid), 0);
}

TEST_F(PartnerListTest, TheEntranceTakesOnlyThePartnerFunction)
{
    ZRN_FunctionPartner function;
    RefPtr<Node> entrance = function.createEntrance();
    EXPECT_NE(dynamic_cast<ZRN_PartnerNodeEntrance*>(entrance.get()), nullptr);
    EXPECT_EQ(ZRN_PartnerNodeEntrance::create(nullptr), nullptr);
    EXPECT_EQ(function.getFunctionType(), 401);
}

// The debris list: the inventory's partner debris, lightest sort weight first, each row a
// debris cell of this list whose buttons reach the callbacks set on the source.
TEST_F(PartnerListTest, TheDebrisListHoldsThePartnerDebrisOfTheBag)
{
    ZRN_CardDebrisDataSource empty;
    empty.refresh();
    EXPECT_EQ(empty.getItems().size(), 0u) << "no inventory, no debris";

    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    // Behind the sample's 36 pieces (enough to compose), a second heap of 5 that is not: the
    // lighter one comes first.
    std::vector<zrntest::SampleItem> bag = zrntest::SamplePlayer::first().items;
    // Same template as the sample's heap, with a count of 5 where composing takes 30: 36 is enough
    // and 5 is not, which gives the two heaps different weights.
    bag.push_back({990099, 1701, 1, 0, 5, 0, 0, 0, {}});
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(bag));
    ZRN_CardDebrisDataSource source;
    source.refresh();
    const RefVector<ZRN_ItemData>& items = source.getItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](ZRN_ItemData* i) { return i->getUid() == 990023u; }));
    EXPECT_EQ(items.at(0)->getUid(), 990099u);
    // A strict difference shows that the new heap leads by weight and not through a tie that
    // happened to fall its way.
    EXPECT_LT(items.at(0)->getWeightValue(), items.at(1)->getWeightValue());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](ZRN_ItemData* a, ZRN_ItemData* b) {
        return a->getWeightValue() < b->getWeightValue();
    }));

    std::vector<uint64_t> composed;
    source.setComposeCallback([&](ZRN_ItemData* item) { composed.push_back(item->getUid()); });
    RefPtr<TableView> table = TableView::create(&source, Size(600.f, 600.f));
    // This table is never put on a scene, so its cells are built by an explicit reload.
    table->reloadData();
    TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* unit = dynamic_cast<ZRN_NodeDebrisUnit*>(cell->getChildByTag(ZRN_CardDebrisDataSource::kUnitTag));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getItemData(), items.at(0));
    // 2 is the unit type this source gives its cells, which tells them apart from debris cells of
    // other lists.
    EXPECT_EQ(unit->getUnitType(), 2);
    // Goes straight to the source's selector with the cell's item, the path from a debris cell's
    // compose action to the callback set above, without pressing a button.
    ZRN_ItemSelector::call(source.getSelector(), &ZRN_ItemSelector::combine, unit->getItemData());
    EXPECT_EQ(composed, std::vector<uint64_t>{items.at(0)->getUid()});
    // Leaves the table without a pointer to the local source.
    table->setDataSource(nullptr);
}

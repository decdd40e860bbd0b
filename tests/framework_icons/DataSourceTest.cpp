/*
 * Checks the table data sources that fill cells through callbacks, and the selection list built
 * around one of them. A create callback turns a record into a unit named after it, and the unit
 * sits in a table cell under a tag. On a reload, a recycled cell either has the unit found by that
 * tag refreshed by the update callback or gets a new one. Names and call counters, captured by
 * reference, show which path was taken.
 */
#include "IconsFixture.h"

#include "framework/functions/ZRN_SelectLayerList.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"
#include "framework/windows/ZRN_TableViewDataSource.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"

#include "base/RefArray.h"
#include "base/RefString.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
class Row : public Ref
{
public:
    // The row is autoreleased, so it lives on only while something retains it, here the container
    // it is added to.
    static Row* make(int value)
    {
        auto* row = new Row();
        row->value = value;
        row->autorelease();
        return row;
    }
    int value = 0;
};

// A unit named after its record.
Node* unitFor(int value)
{
    Node* unit = Node::create();
    unit->setName(std::to_string(value));
    return unit;
}

// The unit names of the cells on show, by row.
std::vector<std::string> shownRows(TableView* table, int tag)
{
    std::vector<std::string> names;
    for (TableViewCell* cell : table->getCellsInUse())
    {
        // A cell without a unit still adds an entry, so positions in the result match the cells.
        Node* unit = cell->getChildByTag(tag);
        names.push_back(unit ? unit->getName() : "-");
    }
    return names;
}

TableView* tableOf(TableViewDataSource* source, Scene* scene, float height = 400.f)
{
    // With units 100 high, the default height of 400 has room for four rows; the first test passes
    // 500 to get five in view.
    TableView* table = TableView::create(source, Size(300.f, height));
    table->setDirection(ScrollView::Direction::Vertical);
    scene->addChild(table);
    return table;
}
} // namespace

using DataSourceTest = IconsFixture;

TEST_F(DataSourceTest, ThePlainSourceReadsTheCreatorsVectorReversedAndReusesUnitsByItsTag)
{
    RefVector<Row> rows;
    for (int i = 0; i < 5; ++i)
        rows.pushBack(Row::make(i));
    // The source reads this vector itself, so the row pushed further down appears without handing
    // the vector over again.
    ZRN_TableViewDataSource<Row> source(rows);
    source.setUnitSize(Size(300.f, 100.f));
    int created = 0;
    int updated = 0;
    // The second callback builds a unit; the third would refresh one and is left null at first.
    source.setUnitProc(nullptr,
                       [&created](Row* row, int) {
                           ++created;
                           return unitFor(row->value);
                       },
                       nullptr);
    source.setReverse(true);
    TableView* table = tableOf(&source, scene(), 500.f);
    table->reloadData();
    EXPECT_EQ(shownRows(table, 2016), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(created, 5);

    // Without an update callback recycled cells rebuild; with one they are refreshed.
    rows.pushBack(Row::make(5));
    source.setReverse(false);
    table->reloadData();
    EXPECT_EQ(created, 5 + 5); // six rows, five in view
    // Set on its own, so the create callback stays in place. The next reload finds a unit in each
    // of the five cells and refreshes it, which leaves created at 10.
    source.m_updateProc = [&updated](Node* unit, Row* row, int) {
        ++updated;
        unit->setName("u" + std::to_string(row->value));
    };
    table->reloadData();
    EXPECT_EQ(updated, 5);
    EXPECT_EQ(created, 10);
    for (const std::string& name : shownRows(table, 2016))
        EXPECT_EQ(name[0], 'u') << name;
    // Counts records, not cells in view: six against the five shown.
    EXPECT_EQ(source.numberOfCellsInTableView(table), 6);
}

TEST_F(DataSourceTest, TheSmartPointSourceCopiesItsItemsAndKeepsChildrenWithoutItsTag)
{
    ZRN_TableViewSmartPointDataSource<std::shared_ptr<int>> source;
    for (int i = 0; i < 3; ++i)
    {
        auto item = std::make_shared<int>(i * 10);
        // item goes out of scope after each round, so the source must hold its own shared_ptr for
        // the values to last.
        source.pushData(item);
    }
    // Must differ from 5, the tag this test gives its own child, so that the source can tell the
    // two apart.
    source.m_nUnitTag = 99;
    source.setUnitSize(Size(300.f, 100.f));
    source.m_createProc = [](std::shared_ptr<int>& item, int) { return unitFor(*item); };
    TableView* table = tableOf(&source, scene());
    table->reloadData();
    EXPECT_EQ(shownRows(table, 99), (std::vector<std::string>{"0", "10", "20"}));

    // Cells whose unit went, with a child of the window's own left in them: the recycled cell
    // keeps that child and gets the new unit beside it.
    for (TableViewCell* cell : table->getCellsInUse())
    {
        // Leaves nothing under tag 99, so the reload has no unit to refresh. The update callback
        // set below must not be run on the mark instead.
        cell->removeChildByTag(99);
        Node* mark = Node::create();
        mark->setName("mark");
        cell->addChild(mark, 0, 5);
    }
    source.m_updateProc = [](Node* unit, std::shared_ptr<int>&, int) { unit->setName("refreshed"); };
    table->reloadData();
    EXPECT_EQ(shownRows(table, 99), (std::vector<std::string>{"0", "10", "20"})) << "built anew, not refreshed";
    for (TableViewCell* cell : table->getCellsInUse())
    {
        Node* mark = cell->getChildByTag(5);
        EXPECT_TRUE(mark && mark->getName() == "mark");
        EXPECT_EQ(cell->getChildrenCount(), 2u);
    }
    source.m_updateProc = nullptr;

    // Replaces the three items, so the count drops to one. The recycled cell still holds a unit,
    // so the reload calls update, once.
    source.setGroupData({std::make_shared<int>(7)});
    std::vector<std::string> seen;
    source.m_updateProc = [&seen](Node* unit, std::shared_ptr<int>& item, int index) {
        seen.push_back(unit->getName() + ">" + std::to_string(*item) + "@" + std::to_string(index));
    };
    table->reloadData();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(source.numberOfCellsInTableView(table), 1);

    // Items need not be pointers. Counting uses only the items, so a null table will do.
    ZRN_TableViewSmartPointDataSource<int> numbers({4, 5, 6}, 0);
    EXPECT_EQ(numbers.numberOfCellsInTableView(nullptr), 3);
    EXPECT_EQ(numbers.getSelectData(), 0);
}

TEST_F(DataSourceTest, TheSelectSourceRebuildsWhenUpdateSaysNoAndNeverUpdatesANullUnit)
{
    ZRN_SelectUnitDataSource<Row> source;
    RefArray* array = RefArray::create();
    array->addObject(Row::make(1));
    array->addObject(Row::make(2));
    // Sits between rows 2 and 4. The count of 2 shows that reading stops at the first object of
    // another type; skipping it would give 3.
    array->addObject(RefString::create("not a row"));
    array->addObject(Row::make(4));
    source.setGroupDataSource(array);
    ASSERT_EQ(source.getCount(), 2);
    // A null array is ignored and the earlier records stay. The cast selects the RefArray
    // overload.
    source.setGroupDataSource(static_cast<RefArray*>(nullptr));
    EXPECT_EQ(source.getCount(), 2);

    source.setUnitSize(Size(300.f, 100.f));
    int created = 0;
    // What the update callback answers: false has the unit built again, true keeps it. It is
    // captured by reference, so it can be switched between reloads.
    bool keep = false;
    std::vector<Node*> updatedUnits;
    source.setUnitProc(nullptr,
                       [&created](Row* row, int) -> Node* {
                           ++created;
                           return row->value == 2 ? nullptr : unitFor(row->value); // row 2 gives no unit
                       },
                       [&updatedUnits, &keep](Node* unit, Row*, int) {
                           updatedUnits.push_back(unit);
                           return keep;
                       });
    TableView* table = tableOf(&source, scene());
    table->reloadData();
    EXPECT_EQ(created, 2);
    table->reloadData();
    // Row 1 was updated and refused, and row 2 had no unit to update, so both are created again: 2
    // + 2.
    EXPECT_EQ(created, 4) << "update said no: both rebuilt";
    EXPECT_EQ(updatedUnits.size(), 1u) << "the empty cell of row 2 is not updated";
    for (Node* unit : updatedUnits)
        EXPECT_NE(unit, nullptr);
    keep = true;
    table->reloadData();
    // Row 2 never gets a unit, so each reload tries to create it once more: 4 + 1.
    EXPECT_EQ(created, 5) << "kept: only the empty cell is rebuilt";

    // Sorting puts 2 before 1 and reading in reverse turns that round, so row 1 comes first.
    source.sortWithCallBack([](Row* a, Row* b) { return a->value > b->value; });
    source.setReverse(true);
    table->reloadData();
    EXPECT_EQ(shownRows(table, 0).front(), "1");
}

TEST_F(DataSourceTest, TheSelectionListShowsTheSelectedRecordOnTopAndClosesByPopping)
{
    using List = ZRN_SelectLayerList<Row>;
    List* list = List::create();
    ASSERT_NE(list, nullptr);
    scene()->addChild(list);
    RefVector<Row> rows;
    for (int i = 0; i < 6; ++i)
        rows.pushBack(Row::make(i));
    list->m_dataSource.setGroupDataSource(rows);
    list->m_dataSource.setUnitSize(Size(560.f, 120.f));
    std::vector<Node*> selected;
    list->m_dataSource.setUnitProc([&selected](Node* unit) { selected.push_back(unit); },
                                   [](Row* row, int) { return unitFor(row->value); }, nullptr);
    const Size container = list->getContainer()->getContentSize();
    // 480 + 176 gives a height of 656, from which the positions below are worked out.
    EXPECT_FLOAT_EQ(container.height, 480.f + (1136.f - 960.f));

    list->m_dataSource.setSelectData(rows.at(3));
    list->reloadData(true);
    Node* top = list->getContainer()->getChildByTag(List::kSelectedUnitTag);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getName(), "3");
    // The select callback ran once, for the unit on top, and not for the cells of the table.
    EXPECT_EQ(selected, std::vector<Node*>{top});
    // Half a unit in from the left and down from the top: x = 560 / 2 = 280, y = 656 - 120 / 2 =
    // 596. The table keeps the remaining 656 - 120 = 536.
    EXPECT_EQ(top->getPosition(), Vec2(280.f, container.height - 60.f));
    EXPECT_FLOAT_EQ(list->getTableView()->getViewSize().height, container.height - 120.f);

    // Without a selection the reload must remove the old top unit and give the table the whole
    // container again.
    list->m_dataSource.setSelectData(nullptr);
    list->reloadData(false);
    EXPECT_EQ(list->getContainer()->getChildByTag(List::kSelectedUnitTag), nullptr);
    EXPECT_EQ(list->getTableView()->getViewSize(), container);

    list->onCloseClicked(nullptr);
    EXPECT_EQ(list->getParent(), nullptr);
}

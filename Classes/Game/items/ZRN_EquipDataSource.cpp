/*
 * Supplies a table view with one item unit per entry of the item array. Dequeued cells are reused
 * together with the unit inside them, so scrolling mostly swaps item data. The cell size is read
 * once, at construction.
 */
#include "items/ZRN_EquipDataSource.h"

#include "items/ZRN_ItemData.h"
#include "items/ZRN_NodeItemUnit.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_EquipDataSource::ZRN_EquipDataSource()
    : m_cellSize(ZRN_NodeItemUnit::getNodeSize()), m_pSelector(nullptr), m_nUsage(ZRN_NodeItemUnit::kUsageChoose)
{
}

ZRN_EquipDataSource::~ZRN_EquipDataSource() = default;

engine::Size ZRN_EquipDataSource::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return m_cellSize;
}

engine::Size ZRN_EquipDataSource::cellSizeForTable(engine::TableView*)
{
    return m_cellSize;
}

ssize_t ZRN_EquipDataSource::numberOfCellsInTableView(engine::TableView*)
{
    return m_pItems ? static_cast<ssize_t>(m_pItems->count()) : 0;
}

engine::TableViewCell* ZRN_EquipDataSource::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A bad index, a missing array or an object of another type gives a null item, which is still
    // passed on to the unit.
    auto* item = m_pItems && index >= 0 && static_cast<size_t>(index) < m_pItems->count()
                     ? dynamic_cast<ZRN_ItemData*>(m_pItems->objectAtIndex(static_cast<size_t>(index)))
                     : nullptr;
    // A reused cell keeps its row: only the item changes.
    if (auto* kept = dynamic_cast<ZRN_NodeItemUnit*>(cell->getChildByTag(kCellTag)))
    {
        kept->setData(item, ZRN_NodeItemUnit::kKindEquip);
        return cell;
    }
    cell->removeAllChildren();
    if (ZRN_NodeItemUnit* row = ZRN_NodeItemUnit::create(item, ZRN_NodeItemUnit::kKindEquip))
    {
        // Usage and selector reach a unit only here, when it is built, so set both before the
        // table creates its cells.
        row->setUsage(m_nUsage);
        row->setSelector(m_pSelector);
        row->setPosition(engine::Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row, 0, kCellTag);
    }
    return cell;
}

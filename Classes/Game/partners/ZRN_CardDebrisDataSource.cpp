/*
 * Feeds a table view with the player's partner debris. refresh takes a sorted snapshot of the
 * inventory, and the table then asks for the row count and for cells, which are recycled where
 * possible. Inventory changes show up after another refresh, and nothing here tells the table to
 * reload, so that is up to the caller.
 */
#include "partners/ZRN_CardDebrisDataSource.h"

#include <string>
#include <utility>

#include "base/RefArray.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

ZRN_CardDebrisDataSource::ZRN_CardDebrisDataSource() : m_cellSize(ZRN_NodeDebrisUnit::getNodeSize())
{
}

ZRN_CardDebrisDataSource::~ZRN_CardDebrisDataSource() = default;

engine::Size ZRN_CardDebrisDataSource::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return m_cellSize;
}

engine::Size ZRN_CardDebrisDataSource::cellSizeForTable(engine::TableView*)
{
    return m_cellSize;
}

ssize_t ZRN_CardDebrisDataSource::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vItems.size());
}

// The old rows go first, so a missing inventory leaves an empty list. The sort swaps across
// distances, so equal weights may change order: A2, B2, C1 becomes C1, B2, A2.
void ZRN_CardDebrisDataSource::refresh()
{
    m_vItems.clear();
    const engine::RefArray* debris =
        ZRN_ItemDataCenter::hasInstance() ? ZRN_ItemDataCenter::getInstance()->getEquipArrayByType(kDebrisType) : nullptr;
    if (!debris)
        return;
    std::vector<ZRN_ItemData*> items;
    // Entries that are not ZRN_ItemData are left out, so the row count can be lower than the
    // array's.
    for (std::size_t i = 0; i < debris->count(); ++i)
        if (auto* item = dynamic_cast<ZRN_ItemData*>(debris->objectAtIndex(i)))
            items.push_back(item);
    // For each place, every later item of a smaller weight is swapped in.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (items[j]->getWeightValue() < items[i]->getWeightValue())
                std::swap(items[i], items[j]);
    for (ZRN_ItemData* item : items)
        m_vItems.pushBack(item);
}

namespace
{
// Used for new and recycled units alike, so a recycled unit takes the name of its new item along
// with the data.
void showDebris(ZRN_NodeDebrisUnit* unit, ZRN_ItemData* item)
{
    // Named by the debris, by which a replayed walk finds its row wherever the list puts it.
    unit->setName(item ? "debris_" + std::to_string(item->getTypeID()) : std::string());
    unit->setData(item);
}
} // namespace

engine::TableViewCell* ZRN_CardDebrisDataSource::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    // The index must lie below the count from numberOfCellsInTableView.
    ZRN_ItemData* item = m_vItems.at(static_cast<std::size_t>(index));
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
    {
        // A recycled cell that still has its unit just gets new data; its type, selector and
        // position were set when it was built.
        if (auto* unit = dynamic_cast<ZRN_NodeDebrisUnit*>(cell->getChildByTag(kUnitTag)))
        {
            showDebris(unit, item);
            return cell;
        }
        // No usable unit under the tag: the cell is emptied and gets a new unit below.
        cell->removeAllChildren();
    }
    else
        cell = engine::TableViewCell::create();
    if (ZRN_NodeDebrisUnit* unit = ZRN_NodeDebrisUnit::create(false))
    {
        unit->setUnitType(kUnitType);
        // The unit receives the address of this source's selector, so the source has to outlive
        // the cells it built.
        unit->setSelector(&m_selector);
        showDebris(unit, item);
        unit->setPosition(engine::Vec2(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(unit, 0, kUnitTag);
    }
    // When no unit could be created, the cell is returned empty rather than null.
    return cell;
}

/*
 * Feeds a table view from the bag's treasures. No list is stored: the row count and each cell
 * fetch the treasures afresh, so both follow the bag as it is at that moment. Cells are recycled,
 * and each holds one item unit found by its tag.
 */
#include "shops/ZRN_TreasureDataSource.h"

#include "base/RefArray.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_NodeItemUnit.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

using namespace engine;

namespace
{
constexpr uint8_t kTypeEnergy = 38;
constexpr uint8_t kTypeBox = 24;
} // namespace

RefPtr<RefArray> ZRN_TreasureDataSource::treasures()
{
    RefPtr<RefArray> list(RefArray::create());
    if (list)
        ZRN_ItemDataCenter::getInstance()->getTreasures(list.get());
    return list;
}

int ZRN_TreasureDataSource::usageOf(uint8_t itemType)
{
    if (itemType == kTypeEnergy)
        return ZRN_NodeItemUnit::kUsageUse;
    if (itemType == kTypeBox)
        return ZRN_NodeItemUnit::kUsageOpenMore;
    return ZRN_NodeItemUnit::kUsageNone;
}

Size ZRN_TreasureDataSource::cellSizeForTable(TableView*)
{
    return ZRN_NodeItemUnit::getNodeSize();
}

ssize_t ZRN_TreasureDataSource::numberOfCellsInTableView(TableView*)
{
    const RefPtr<RefArray> list = treasures();
    return list ? static_cast<ssize_t>(list->count()) : 0;
}

TableViewCell* ZRN_TreasureDataSource::tableCellAtIndex(TableView* table, ssize_t index)
{
    const RefPtr<RefArray> list = treasures();
    // The bag may have shrunk since the table asked for the row count, so the index is checked
    // against the list just fetched.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->count())
        return nullptr;
    auto* item = static_cast<ZRN_ItemData*>(list->objectAtIndex(static_cast<size_t>(index)));
    TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A recycled cell normally still holds its unit, which is refilled instead of built again.
    auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(cell->getChildByTag(kUnitTag));
    if (!unit)
    {
        // Leftover children without a usable unit are cleared, so the new unit is the only one.
        cell->removeAllChildren();
        unit = ZRN_NodeItemUnit::create();
        if (!unit)
            return cell;
        unit->setTag(kUnitTag);
        const Size size = ZRN_NodeItemUnit::getNodeSize();
        unit->setPosition(Vec2(size.width / 2, size.height / 2));
        cell->addChild(unit);
    }
    unit->setData(item, ZRN_NodeItemUnit::kKindItem);
    const ZRN_ItemTemplate* itemTemplate = item->getItemTemplate();
    // Set for every row, since a reused unit still has the usage of its previous treasure. An item
    // without a template counts as type 0, which usageOf maps to no action.
    unit->setUsage(usageOf(itemTemplate ? itemTemplate->getType() : 0));
    return cell;
}

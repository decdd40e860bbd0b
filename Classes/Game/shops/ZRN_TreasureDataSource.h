#pragma once

#include "base/RefPtr.h"
#include "ui/TableViewDataSource.h"

namespace engine
{
class RefArray;
}

// The player's treasures (boxes, energy and stamina items, props) as item rows, one per
// treasure in the bag's treasure order, each an item cell (tag 99) centred in its table cell.
// Boxes (type 24) offer opening several, energy and stamina items (type 38) their use; others
// no action.
class ZRN_TreasureDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kUnitTag = 99;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The usage of an item cell of the template type.
    static int usageOf(uint8_t itemType);

private:
    // The treasures as the bag has them now.
    static engine::RefPtr<engine::RefArray> treasures();
};

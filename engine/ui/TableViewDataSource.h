#pragma once

#include <sys/types.h>

#include "base/Types.h"

namespace engine {

class TableView;
class TableViewCell;

// What a TableView shows: the number of rows, each row's size and its cell.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // By default every row has the whole table's cell size.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size::ZERO;
    }
    // A cell for the row: table->dequeueCell() when one waits for reuse, else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine

#ifndef ZRN_FRAMEWORK_ZRN_LASTFIRSTROWS_H
#define ZRN_FRAMEWORK_ZRN_LASTFIRSTROWS_H

#include "ui/TableView.h"
#include "ui/TableViewCell.h"

// The cell of row `index` in a result list shown last first (the one-key result pop-ups): the
// record at (count - 1 - index) bound to a Row (a layout row with create() and setData) under
// `tag`, the reused cell's row kept, centred in `size`. Outside the list the cell stays empty.
template <class Row, class Records>
engine::TableViewCell* lastFirstRowCell(engine::TableView* table, const Records& records, ssize_t index, int tag,
                                        const engine::Size& size)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    const ssize_t count = static_cast<ssize_t>(records.size());
    if (index < 0 || index >= count)
        return cell;
    auto* row = dynamic_cast<Row*>(cell->getChildByTag(tag));
    if (!row)
    {
        row = Row::create();
        if (!row)
            return cell;
        cell->addChild(row, 0, tag);
    }
    row->setData(records[static_cast<size_t>(count - 1 - index)]);
    row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    return cell;
}

#endif

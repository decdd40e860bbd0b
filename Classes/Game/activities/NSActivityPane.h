#pragma once

#include <cstddef>

#include "base/Size.h"
#include "ui/TableView.h"

namespace engine
{
class Node;
class TableViewDataSource;
} // namespace engine

// What the daily gift panes share: their table in the container, and opening it at a row.
namespace NSActivityPane
{
// The container grown for tall screens and a vertical table of its size added to it; null
// without a container.
engine::TableView* createTable(engine::Node* container, engine::TableViewDataSource* source,
                               engine::TableView::VerticalFillOrder order);
// Reloads the table and puts the row of that index (counted from the top) at the top, or the
// end of the list in view when it is too short: offset y = view height - content height +
// index x row height, never above 0, without animation.
void scrollToRow(engine::TableView* table, size_t index, float rowHeight);
} // namespace NSActivityPane

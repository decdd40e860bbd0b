/*
 * Builds a vertical table filling a pane's container, and jumps a table to a chosen row.
 */
#include "activities/NSActivityPane.h"

#include "framework/windows/NSGameHelper.h"

#include <algorithm>

namespace NSActivityPane
{
engine::TableView* createTable(engine::Node* container, engine::TableViewDataSource* source,
                               engine::TableView::VerticalFillOrder order)
{
    if (!container)
        return nullptr;
    NSGameHelper::adjustScrollNode(container, 1.0f);
    // The size is read after adjustScrollNode, so the table gets the adjusted one.
    engine::TableView* table = engine::TableView::create(source, container->getContentSize());
    if (!table)
        return nullptr;
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(order);
    container->addChild(table);
    return table;
}

void scrollToRow(engine::TableView* table, size_t index, float rowHeight)
{
    if (!table)
        return;
    table->reloadData();
    // With a view of 400 and ten rows of 100, row 2 gives 400 - 1000 + 200 = -400; row 8 gives
    // 200, cut to 0.
    const float y = table->getViewSize().height - table->getContentSize().height + static_cast<float>(index) * rowHeight;
    table->setContentOffset(engine::Vec2(0.f, std::min(y, 0.f)), false);
}
} // namespace NSActivityPane

/*
 * Adds a still mode to the engine's table view: the start of each touch is stored, and a later
 * move beyond the slop distance drops the touched cell while the content stays put.
 */
#include "adventure/ZRN_TableView.h"

#include "events/Touch.h"
#include "ui/TableViewDelegate.h"

ZRN_TableView* ZRN_TableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize)
{
    auto* table = new ZRN_TableView();
    if (!table->initWithDataSource(dataSource, viewSize))
    {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool ZRN_TableView::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    m_touchStart = touch->getLocation();
    return engine::TableView::onTouchBegan(touch, event);
}

void ZRN_TableView::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (m_bDragable)
    {
        engine::TableView::onTouchMoved(touch, event);
        return;
    }
    if (m_touched && touch->getLocation().distance(m_touchStart) > kTouchSlop)
    {
        // m_touched is cleared before the delegate is told, so this local reference keeps the cell
        // at hand for the call.
        engine::RefPtr<engine::TableViewCell> cell = m_touched;
        m_touched = nullptr;
        if (m_tableDelegate)
            m_tableDelegate->tableCellUnhighlight(this, cell.get());
    }
}

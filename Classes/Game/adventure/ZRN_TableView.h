#pragma once

#include "ui/TableView.h"

// A table view that can be held still: while not draggable the rows do not follow the finger.
// Either way a touched row that the finger moves off is unhighlighted and forgotten.
class ZRN_TableView : public engine::TableView
{
public:
    static ZRN_TableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    virtual bool getDragable() const { return m_bDragable; }
    virtual void setDragable(bool dragable) { m_bDragable = dragable; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    bool m_bDragable = true;
    engine::Vec2 m_touchStart;
};

#pragma once

#include "ui/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

// Told of touches on cells (a touch that did not move the content) and of cells set aside.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

}  // namespace engine

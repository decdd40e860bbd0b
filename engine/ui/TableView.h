#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/RefPtr.h"
#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

// A scroll view of rows from a data source, one direction, with the cells of rows out of view
// set aside for reuse (dequeueCell). Vertical rows are filled bottom-up by default: row 0 lies
// at the bottom of the container (y 0); top-down puts row 0 at the top.
//
// reloadData sets every cell aside, asks the data source again and scrolls to the start: the top
// of the content for vertical tables (offset viewHeight - contentHeight), the left for
// horizontal ones (0). The data source and delegate are not retained.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(const Size& viewSize, Node* container) override;

    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    // A cell set aside for reuse (autoreleased), or null.
    TableViewCell* dequeueCell();
    // The cell showing a row, or null when the row is out of view.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for a row's cell again.
    void updateCellAtIndex(ssize_t idx);
    // Cells on show, by row.
    std::vector<TableViewCell*> getCellsInUse() const;
    size_t getFreeCellCount() const { return m_freed.size(); }
    // The position of a row's cell in the container.
    Vec2 offsetFromIndex(ssize_t idx) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    void onScrolled() override;
    void updateCellPositions();
    void updateContentSize();
    // The row whose span holds the offset along the table's axis (bottom-up measure).
    ssize_t indexAt(float offset) const;
    void recycle(TableViewCell* cell);
    void showCell(ssize_t idx);
    TableViewCell* cellUnderTouch(Touch* touch) const;
    bool vertical() const { return m_direction != Direction::Horizontal; }

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BottomUp;
    std::vector<float> m_positions;  // row i spans [m_positions[i], m_positions[i + 1])
    std::map<ssize_t, RefPtr<TableViewCell>> m_used;
    std::deque<RefPtr<TableViewCell>> m_freed;
    RefPtr<TableViewCell> m_touched;
    bool m_updating = false;
};

}  // namespace engine

/*
 * Caches the running start of every row, and on each scroll turns the visible span into a first
 * and last row index. Cells outside that range move from m_used to m_freed before missing rows are
 * filled, so the data source can hand the same cells back through dequeueCell. The cached starts
 * must match the data source: a changed row count is noticed in onScrolled, but changed row sizes
 * with the same count need reloadData. Touches remember one cell, which loses its highlight once
 * the content moves.
 */
#include "ui/TableView.h"

#include <algorithm>
#include "ui/CreateMacros.h"

#include "events/Touch.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    ENGINE_RETURN_CREATED(TableView, initWithDataSource(dataSource, viewSize));
}

bool TableView::initWithDataSource(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!initWithViewSize(viewSize, nullptr)) return false;
    m_dataSource = dataSource;
    updateCellPositions();
    updateContentSize();
    return true;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    m_direction = Direction::Vertical;
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    // The same object is kept twice, here for the cell callbacks and in the base for the scroll
    // callbacks, so both must change together.
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    // Cell positions depend on the fill order, so cells already placed must be laid out again;
    // with none in use, showCell will apply the new order.
    if (!m_used.empty()) reloadData();
}

void TableView::updateCellPositions() {
    const ssize_t n = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // Holds one entry more than there are rows, the last being the total length: heights 10, 20
    // and 30 give 0, 10, 30, 60. With no rows, or a negative count, it is a single 0.
    m_positions.assign(static_cast<size_t>(std::max<ssize_t>(n, 0)) + 1, 0.f);
    float at = 0.f;
    for (ssize_t i = 0; i < n; ++i) {
        m_positions[static_cast<size_t>(i)] = at;
        const Size s = m_dataSource->tableCellSizeForIndex(this, i);
        at += vertical() ? s.height : s.width;
    }
    m_positions.back() = at;
}

void TableView::updateContentSize() {
    const float total = m_positions.empty() ? 0.f : m_positions.back();
    setContentSize(vertical() ? Size(m_viewSize.width, total) : Size(total, m_viewSize.height));
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= m_positions.size()) return Vec2::ZERO;
    const float start = m_positions[static_cast<size_t>(idx)];
    if (!vertical()) return Vec2(start, 0);
    if (m_fillOrder == VerticalFillOrder::BottomUp) return Vec2(0, start);
    const float height = m_positions[static_cast<size_t>(idx) + 1] - start;
    // Top-down flips the start within the content: for heights 10, 20, 30, row 1 starts at 10 and
    // gets y = 60 - 10 - 20 = 30.
    return Vec2(0, getContentSize().height - start - height);
}

ssize_t TableView::indexAt(float offset) const {
    const ssize_t n = static_cast<ssize_t>(m_positions.size()) - 1;
    if (n <= 0) return -1;
    // Searches the row starts only, not the closing total, for the first start beyond the offset;
    // the row before it holds the offset. With starts 0, 10, 30, offset 10 gives row 1 and 9.9
    // gives row 0. Results are clamped to existing rows.
    auto it = std::upper_bound(m_positions.begin(), m_positions.begin() + n, offset);
    const ssize_t i = static_cast<ssize_t>(it - m_positions.begin()) - 1;
    return std::max<ssize_t>(0, std::min(i, n - 1));
}

void TableView::recycle(TableViewCell* cell) {
    // Erasing from m_used may drop the last reference while the cell is still needed below. The
    // delegate is called and the map entry erased before reset, because both come while the cell
    // still has its row index.
    RefPtr<TableViewCell> keep(cell);
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    if (m_touched == cell) m_touched = nullptr;
    m_used.erase(cell->getIdx());
    cell->reset();
    m_freed.push_back(cell);
    if (cell->getParent() == m_container.get()) m_container->removeChild(cell, true);
}

TableViewCell* TableView::dequeueCell() {
    if (m_freed.empty()) return nullptr;
    RefPtr<TableViewCell> cell = m_freed.front();
    m_freed.pop_front();
    // The local reference ends on return and the queue has already let go, so the autorelease
    // keeps the returned pointer valid until the caller takes hold of it.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    auto it = m_used.find(idx);
    return it == m_used.end() ? nullptr : it->second.get();
}

std::vector<TableViewCell*> TableView::getCellsInUse() const {
    std::vector<TableViewCell*> cells;
    for (const auto& kv : m_used) cells.push_back(kv.second.get());
    return cells;
}

void TableView::showCell(ssize_t idx) {
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    // A null cell leaves the row out of m_used, so the next onScrolled asks for it again.
    if (!cell) return;
    cell->setIdx(idx);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != m_container.get()) {
        if (cell->getParent()) cell->removeFromParent();
        m_container->addChild(cell);
    }
    m_used[idx] = cell;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (!m_dataSource || idx < 0 || idx >= m_dataSource->numberOfCellsInTableView(this)) return;
    // The old cell is set aside first, so the data source can dequeue it for this very row. The
    // row's cached size is not measured again.
    if (TableViewCell* old = cellAtIndex(idx)) recycle(old);
    showCell(idx);
}

void TableView::reloadData() {
    // Works on a copy, because recycle erases from m_used.
    std::vector<TableViewCell*> used = getCellsInUse();
    for (TableViewCell* cell : used) recycle(cell);
    updateCellPositions();
    updateContentSize();
    const Vec2 start = vertical() ? Vec2(0, minContainerOffset().y) : Vec2::ZERO;
    setContentOffset(start);
}

void TableView::onScrolled() {
    if (!m_updating && m_dataSource) {
        m_updating = true;  // a data source that scrolls the table does not re-enter here
        const ssize_t n = m_dataSource->numberOfCellsInTableView(this);
        // The cached starts no longer fit the row count, so all cells are set aside and the rows
        // measured anew before any index is worked out.
        if (n <= 0 || static_cast<ssize_t>(m_positions.size()) != n + 1) {
            for (TableViewCell* cell : getCellsInUse()) recycle(cell);
            if (n > 0) {
                updateCellPositions();
                updateContentSize();
            }
        }
        if (n > 0) {
            const Vec2 offset = getContentOffset();
            const float scale = vertical() ? m_container->getScaleY() : m_container->getScaleX();
            // Converts the view's edges to unscaled container units. With offset -50 and a view of
            // 100, scale 1 gives 50 to 150 and scale 2 gives 25 to 75.
            float from = -(vertical() ? offset.y : offset.x) / (scale != 0 ? scale : 1.f);
            float to = from + (vertical() ? m_viewSize.height : m_viewSize.width) / (scale != 0 ? scale : 1.f);
            if (vertical() && m_fillOrder == VerticalFillOrder::TopDown) {
                // Mirrors the span so that it is measured from the top, as the row starts are:
                // with content height 300, 50 to 150 becomes 150 to 250.
                const float h = getContentSize().height;
                const float top = h - to;
                to = h - from;
                from = top;
            }
            const float total = m_positions.back();
            // An empty range: every cell in use has an index above -2 and is recycled, and the
            // fill loop below does not run.
            ssize_t first = -1, last = -2;
            if (to > 0.f && from < total) {
                first = indexAt(std::max(from, 0.f));
                // The small step back keeps out a row that begins exactly at the view's far edge.
                last = indexAt(std::min(to, total) - 1e-3f);
            }
            for (TableViewCell* cell : getCellsInUse()) {
                if (cell->getIdx() < first || cell->getIdx() > last) recycle(cell);
            }
            for (ssize_t i = first; i >= 0 && i <= last; ++i) {
                if (!cellAtIndex(i)) showCell(i);
            }
        }
        m_updating = false;
    }
    ScrollView::onScrolled();
}

TableViewCell* TableView::cellUnderTouch(Touch* touch) const {
    const Vec2 p = m_container->convertToNodeSpace(touch->getLocation());
    for (const auto& kv : m_used) {
        TableViewCell* cell = kv.second.get();
        // The hit box uses the data source's size for the row, not the cell's own content size.
        // Callers must make sure m_dataSource is set.
        const Rect r(cell->getPosition(), m_dataSource->tableCellSizeForIndex(const_cast<TableView*>(this), kv.first));
        if (r.containsPoint(p)) return cell;
    }
    return nullptr;
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    m_touched = m_dataSource ? cellUnderTouch(touch) : nullptr;
    if (m_touched && m_tableDelegate) m_tableDelegate->tableCellHighlight(this, m_touched.get());
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (m_touched && m_touchMoved) {
        // Once the content has moved, the touch is no longer a tap. Clearing m_touched first means
        // the end of the touch sends no second unhighlight, while the local reference keeps the
        // cell alive during the callback.
        RefPtr<TableViewCell> cell = m_touched;
        m_touched = nullptr;
        if (m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Taken before the base class runs, since its handling may scroll and recycle the cell, which
    // would clear m_touched and lose the tap.
    RefPtr<TableViewCell> cell = m_touched;
    m_touched = nullptr;
    const bool inView = viewRectInWorld().containsPoint(touch->getLocation());
    ScrollView::onTouchEnded(touch, event);
    if (cell && m_tableDelegate) {
        m_tableDelegate->tableCellUnhighlight(this, cell.get());
        if (inView) m_tableDelegate->tableCellTouched(this, cell.get());
    }
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<TableViewCell> cell = m_touched;
    m_touched = nullptr;
    ScrollView::onTouchCancelled(touch, event);
    if (cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
}

}  // namespace engine

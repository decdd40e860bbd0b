#pragma once

#include <functional>
#include <vector>

#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"

// The rows of a table view over a list of items the source does not own: each cell holds one
// unit node under a fixed tag, made by the create callback and refreshed in place by the reset
// callback when the cell is reused. With reverse order, row i shows item (count - 1 - i), so
// that in the engine's bottom-up filling the first item is drawn at the top. The callbacks get
// the item's index in the list, not the row's.
template <class T>
class ZRN_NodeListSource : public engine::TableViewDataSource
{
public:
    using Items = std::function<const std::vector<T*>&()>;
    using Create = std::function<engine::Node*(T* item, int index)>;
    using Reset = std::function<void(engine::Node* node, T* item, int index)>;

    static constexpr int kUnitTag = 9;

    void setItems(Items items) { m_items = std::move(items); }
    void setCreate(Create create) { m_create = std::move(create); }
    void setReset(Reset reset) { m_reset = std::move(reset); }
    void setCellSize(const engine::Size& size) { m_cellSize = size; }
    void setReverse(bool reverse) { m_bReverse = reverse; }

    engine::Size cellSizeForTable(engine::TableView*) override { return m_cellSize; }

    ssize_t numberOfCellsInTableView(engine::TableView*) override
    {
        return m_items ? static_cast<ssize_t>(m_items().size()) : 0;
    }

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override
    {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell)
            cell = engine::TableViewCell::create();
        const std::vector<T*>& items = m_items();
        if (idx < 0 || static_cast<std::size_t>(idx) >= items.size())
            return cell;
        const std::size_t at = m_bReverse ? items.size() - 1 - static_cast<std::size_t>(idx) : static_cast<std::size_t>(idx);
        T* item = items[at];
        engine::Node* unit = cell->getChildByTag(kUnitTag);
        if (unit && m_reset)
        {
            m_reset(unit, item, static_cast<int>(at));
            return cell;
        }
        cell->removeAllChildren();
        if (m_create)
            if (engine::Node* made = m_create(item, static_cast<int>(at)))
                cell->addChild(made, 0, kUnitTag);
        return cell;
    }

private:
    Items m_items;
    Create m_create;
    Reset m_reset;
    engine::Size m_cellSize;
    bool m_bReverse = false;
};

#pragma once

#include <functional>

#include "base/RefVector.h"
#include "items/ZRN_ItemSelector.h"
#include "ui/TableViewDataSource.h"

class ZRN_ItemData;

// Rows of the player's partner debris (item type 17) as ZRN_NodeDebrisUnit cells, lightest
// sort weight first. The rows are retained; the cells' compose and where-to-obtain buttons
// reach the callbacks set here. Main thread only.
class ZRN_CardDebrisDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kDebrisType = 17;
    static constexpr int kUnitTag = 99;
    // The debris cell's setting for this list.
    static constexpr uint8_t kUnitType = 2;
    using ItemCallback = std::function<void(ZRN_ItemData*)>;

    ZRN_CardDebrisDataSource();
    ~ZRN_CardDebrisDataSource() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The inventory's partner debris now; none without the inventory or its debris.
    void refresh();
    void setGetCallback(const ItemCallback& callback) { m_selector.collect = callback; }
    void setComposeCallback(const ItemCallback& callback) { m_selector.combine = callback; }

    const engine::RefVector<ZRN_ItemData>& getItems() const { return m_vItems; }
    ZRN_ItemSelector* getSelector() { return &m_selector; }

private:
    ZRN_ItemSelector m_selector;
    engine::Size m_cellSize;
    engine::RefVector<ZRN_ItemData> m_vItems;
};

#pragma once

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "ui/TableViewDataSource.h"

struct ZRN_ItemSelector;

// Rows of equipment as ZRN_NodeItemUnit cells (tag 1000 in each table cell), with the usage
// bits of their buttons and the selector their buttons call. The item array is retained; a
// subclass fills it. Main thread only.
class ZRN_EquipDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kCellTag = 99;

    ZRN_EquipDataSource();
    ~ZRN_EquipDataSource() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Nothing to refresh here; a subclass may replace the items.
    virtual void refresh() {}
    void setUsage(int usage) { m_nUsage = usage; }
    int getUsage() const { return m_nUsage; }
    // Not owned.
    void setSelector(ZRN_ItemSelector* selector) { m_pSelector = selector; }
    engine::RefArray* getItems() const { return m_pItems.get(); }

protected:
    engine::RefPtr<engine::RefArray> m_pItems;

private:
    engine::Size m_cellSize;
    ZRN_ItemSelector* m_pSelector;
    int m_nUsage;
};

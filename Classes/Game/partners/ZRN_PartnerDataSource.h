#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"

class ZRN_PartnerData;

// Rows of owned partners as ZRN_PartnerNodeMain cells (tag 1000 in each table cell). The
// rows are retained, so a partner the store removes stays readable until the next refresh.
// Main thread only.
class ZRN_PartnerDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kCellTag = 1000;
    using Comparator = std::function<bool(ZRN_PartnerData*, ZRN_PartnerData*)>;
    using PartnerCallback = ZRN_PartnerNodeMain::PartnerCallback;

    ZRN_PartnerDataSource();
    ~ZRN_PartnerDataSource() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // All owned partners in store order, unsorted; takes the guide's click index (-2 marks
    // the last row).
    virtual void refresh();
    // By uid, larger first.
    virtual void sort();
    virtual void sort(const Comparator& less);
    virtual void setUsage(int usage) { m_nUsage = usage; }
    virtual bool initCell(ZRN_PartnerNodeMain* cell, ZRN_PartnerData* partner, int index);
    virtual bool sortCallBack(ZRN_PartnerData* left, ZRN_PartnerData* right);
    // Closes the drawers of the rows in the table cell handed out last, the clicked one aside.
    virtual void onChouTiClick(ZRN_PartnerNodeMain* cell);

    void setEnhanceCallBack(const PartnerCallback& callback) { m_enhanceCallback = callback; }
    void setUpdateLvCallBack(const PartnerCallback& callback) { m_updateLvCallback = callback; }
    void setSelectCallBack(const PartnerCallback& callback) { m_selectCallback = callback; }
    void setPolishCallBack(const PartnerCallback& callback) { m_polishCallback = callback; }

    const engine::RefVector<ZRN_PartnerData>& getPartners() const { return m_vPartners; }
    int getUsage() const { return m_nUsage; }
    int getClickIndex() const { return m_nClickIndex; }

protected:
    // The row the guide points at; -1 for none, -2 for the last.
    virtual int readClickIndex() const;
    // The rows refresh lists, before sorting; every owned partner in store order.
    virtual void collectPartners(engine::RefVector<ZRN_PartnerData>& out) const;

    engine::RefVector<ZRN_PartnerData> m_vPartners;

private:
    engine::Size m_cellSize;
    PartnerCallback m_enhanceCallback;
    PartnerCallback m_updateLvCallback;
    PartnerCallback m_selectCallback;
    PartnerCallback m_polishCallback;
    int m_nUsage;
    int m_nClickIndex;
    engine::RefPtr<engine::TableViewCell> m_pLastCell;
};

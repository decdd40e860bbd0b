#pragma once

#include <memory>

#include "ui/TableViewDataSource.h"
#include "shops/ZRN_ShopProcess.h"

class ZRN_ShopTemplate;

// The rows of the item shop: one cell per goods of its item goods list, in table order, each
// holding a ZRN_NodeItemShopUnit (tag 99) that calls the page's process.
class ZRN_ItemShopDataSource : public engine::TableViewDataSource
{
public:
    static constexpr int kUnitTag = 99;

    ZRN_ItemShopDataSource(ZRN_ShopTemplate* shop, std::shared_ptr<ZRN_ShopProcess> process);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

private:
    ZRN_ShopTemplate* m_pShop;
    std::shared_ptr<ZRN_ShopProcess> m_pProcess;
};

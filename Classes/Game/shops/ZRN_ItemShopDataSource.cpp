/*
 * Feeds a table with the item goods of one shop and reuses the cells the table hands back. The
 * table asks for the count and the size, then for a cell by index; the count and cell requests
 * read the shop's list anew, so no copy can go stale. The shop pointer is not owned, while the
 * process is shared with the units, which reach the page through it.
 */
#include "shops/ZRN_ItemShopDataSource.h"

#include "shops/ZRN_NodeItemShopUnit.h"
#include "shops/ZRN_ShopTemplate.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <string>

using namespace engine;

ZRN_ItemShopDataSource::ZRN_ItemShopDataSource(ZRN_ShopTemplate* shop, std::shared_ptr<ZRN_ShopProcess> process)
    : m_pShop(shop)
    , m_pProcess(std::move(process))
{
}

Size ZRN_ItemShopDataSource::cellSizeForTable(TableView*)
{
    return ZRN_NodeItemShopUnit::getUnitSize();
}

ssize_t ZRN_ItemShopDataSource::numberOfCellsInTableView(TableView*)
{
    return m_pShop ? static_cast<ssize_t>(m_pShop->getItemGoods().size()) : 0;
}

TableViewCell* ZRN_ItemShopDataSource::tableCellAtIndex(TableView* table, ssize_t index)
{
    if (!m_pShop || index < 0 || static_cast<size_t>(index) >= m_pShop->getItemGoods().size())
        return nullptr;
    ZRN_ShopGoodsTemplate* goods = m_pShop->getItemGoods().at(static_cast<size_t>(index));
    TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A name by the goods' place in the list, by which a replayed walk finds it.
    cell->setName("goods_" + std::to_string(index));
    // A reused cell already holds a unit with its process, so only the goods are exchanged.
    if (auto* unit = dynamic_cast<ZRN_NodeItemShopUnit*>(cell->getChildByTag(kUnitTag)))
    {
        unit->SetGoodsTemplate(goods);
        return cell;
    }
    // Without the tagged unit the cell is emptied first, so old content cannot lie under the new
    // unit.
    cell->removeAllChildren();
    ZRN_NodeItemShopUnit* unit = ZRN_NodeItemShopUnit::create(nullptr);
    if (!unit)
        return cell;
    unit->setTag(kUnitTag);
    unit->setProcess(m_pProcess);
    const Size size = ZRN_NodeItemShopUnit::getUnitSize();
    unit->setPosition(Vec2(size.width / 2, size.height / 2));
    cell->addChild(unit);
    unit->SetGoodsTemplate(goods);
    return cell;
}

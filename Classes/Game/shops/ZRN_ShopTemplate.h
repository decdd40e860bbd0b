#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "shops/ZRN_ShopGoodsTemplate.h"

// One table shop of "config/shop/shop.xml": the item shop (its goods in the item goods list,
// with limits and price ladders) or the VIP gift shop (its goods in the goods list). Both lists
// hold the shop's own copies of catalogue goods.
class ZRN_ShopTemplate : public engine::Ref
{
public:
    virtual int getShopID() const { return m_nShopId; }
    virtual void setShopID(int id) { m_nShopId = id; }
    const std::string& getShopName() const { return m_strShopName; }
    void setShopName(const std::string& name) { m_strShopName = name; }

    // The goods list, the item goods list, or the goods list then the item goods list; the
    // first goods of the id, or null.
    ZRN_ShopGoodsTemplate* getShopGoodsTemplate(uint16_t goodsId) const;
    ZRN_ShopGoodsTemplate* getShopItemGoodsTemplate(uint16_t goodsId) const;
    ZRN_ShopGoodsTemplate* getGoodsTemplate(uint16_t goodsId) const;

    // Bought count of the goods += n (after a purchase).
    void minusBought(uint16_t goodsId, uint16_t n);
    // Bought count of the goods = n (from the server's list).
    void addBoughtCount(uint16_t goodsId, uint16_t n);
    // Every goods' bought count back to 0.
    void clearBoughtCounts();

    engine::RefVector<ZRN_ShopGoodsTemplate>& getGoods() { return m_vGoods; }
    const engine::RefVector<ZRN_ShopGoodsTemplate>& getGoods() const { return m_vGoods; }
    engine::RefVector<ZRN_ShopGoodsTemplate>& getItemGoods() { return m_vItemGoods; }
    const engine::RefVector<ZRN_ShopGoodsTemplate>& getItemGoods() const { return m_vItemGoods; }

private:
    int m_nShopId = 0;
    std::string m_strShopName;
    engine::RefVector<ZRN_ShopGoodsTemplate> m_vGoods;
    engine::RefVector<ZRN_ShopGoodsTemplate> m_vItemGoods;
};

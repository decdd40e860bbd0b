/*
 * Looks up a shop's goods by id in its two lists and keeps the bought counts on the goods
 * themselves. An id found in neither list is ignored by the count methods.
 */
#include "shops/ZRN_ShopTemplate.h"

namespace
{
ZRN_ShopGoodsTemplate* findGoods(const engine::RefVector<ZRN_ShopGoodsTemplate>& list, uint16_t goodsId)
{
    for (ZRN_ShopGoodsTemplate* goods : list)
        if (goods->getGoodsID() == goodsId)
            return goods;
    return nullptr;
}
} // namespace

ZRN_ShopGoodsTemplate* ZRN_ShopTemplate::getShopGoodsTemplate(uint16_t goodsId) const
{
    return findGoods(m_vGoods, goodsId);
}

ZRN_ShopGoodsTemplate* ZRN_ShopTemplate::getShopItemGoodsTemplate(uint16_t goodsId) const
{
    return findGoods(m_vItemGoods, goodsId);
}

ZRN_ShopGoodsTemplate* ZRN_ShopTemplate::getGoodsTemplate(uint16_t goodsId) const
{
    ZRN_ShopGoodsTemplate* goods = findGoods(m_vGoods, goodsId);
    // An id present in both lists resolves to the m_vGoods copy, so minusBought and addBoughtCount
    // change that copy alone.
    return goods ? goods : findGoods(m_vItemGoods, goodsId);
}

void ZRN_ShopTemplate::minusBought(uint16_t goodsId, uint16_t n)
{
    // Adds to the count, unlike addBoughtCount, which overwrites it: from 2 with n = 3 this gives
    // 5, the other 3.
    if (ZRN_ShopGoodsTemplate* goods = getGoodsTemplate(goodsId))
        goods->setRealBuyNum(goods->getRealBuyNum() + n);
}

void ZRN_ShopTemplate::addBoughtCount(uint16_t goodsId, uint16_t n)
{
    if (ZRN_ShopGoodsTemplate* goods = getGoodsTemplate(goodsId))
        goods->setRealBuyNum(n);
}

void ZRN_ShopTemplate::clearBoughtCounts()
{
    for (ZRN_ShopGoodsTemplate* goods : m_vGoods)
        goods->setRealBuyNum(0);
    for (ZRN_ShopGoodsTemplate* goods : m_vItemGoods)
        goods->setRealBuyNum(0);
}

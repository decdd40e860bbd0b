#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "shops/ZRN_ShopGoodsTemplate.h"

// One slot of a server-made shop list (black market, reputation shop): what it sells, in
// which currency, at what unit price, and whether it was bought. The slot index is the key of
// its purchase.
class ZRN_GoodsBoughtData : public engine::Ref
{
public:
    static constexpr uint8_t kTypeItem = 1;
    static constexpr uint8_t kCostGold = 2;
    static constexpr uint8_t kCostReputation = 3;

    // 1 an item, any other value a partner.
    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    // Units one purchase gives.
    virtual uint32_t getNum() const { return m_nNum; }
    virtual void setNum(uint32_t num) { m_nNum = num; }
    virtual uint8_t getCostType() const { return m_nCostType; }
    virtual void setCostType(uint8_t type) { m_nCostType = type; }
    // Price of one unit; a purchase costs it times the units.
    virtual uint32_t getCostValue() const { return m_nCostValue; }
    virtual void setCostValue(uint32_t value) { m_nCostValue = value; }
    virtual bool getIsbuy() const { return m_bBought; }
    virtual void setIsbuy(bool bought) { m_bBought = bought; }
    virtual uint8_t getIndex() const { return m_nIndex; }
    virtual void setIndex(uint8_t index) { m_nIndex = index; }
    // The catalogue goods of the slot; null for an id the catalogue lacks.
    virtual ZRN_ShopGoodsTemplate* getShopGoods() const { return m_pGoods.get(); }
    void setShopGoods(ZRN_ShopGoodsTemplate* goods) { m_pGoods = goods; }
    virtual uint16_t getBought() const { return m_nBoughtCount; }
    virtual void setBought(uint16_t count) { m_nBoughtCount = count; }

private:
    uint8_t m_nType = 0;
    uint32_t m_nNum = 0;
    uint8_t m_nCostType = 0;
    uint32_t m_nCostValue = 0;
    bool m_bBought = false;
    uint8_t m_nIndex = 0;
    engine::RefPtr<ZRN_ShopGoodsTemplate> m_pGoods;
    uint16_t m_nBoughtCount = 0;
};

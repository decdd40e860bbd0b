#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ClientData.h"
#include "shops/ZRN_ShopGoodsRewardTemplate.h"

// One goods of the goods catalogue ("GoodsItem" of "config/shop/goods.xml"). The copies that
// the table shops hold also carry the per-VIP daily limits, the price ladder (purchase number
// to gold, ascending) and the purchases made today.
class ZRN_ShopGoodsTemplate : public ZRN_ClientData
{
public:
    static constexpr uint8_t kMoneyGold = 2;
    // The ladder's first step with this purchase number is a fixed price.
    static constexpr int kFixedPriceStep = -1;
    static constexpr int kTopVipLevel = 12;

    using PriceLadder = std::map<int, int>;

    ZRN_ShopGoodsTemplate();
    ~ZRN_ShopGoodsTemplate() override;

    // The goods' attributes and each "Reward" child.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint16_t getGoodsID() const { return m_nGoodsId; }
    virtual void setGoodsID(uint16_t id) { m_nGoodsId = id; }
    // The purchase limit; -1 without one.
    virtual int32_t getBuyNum() const { return m_nBuyNum; }
    virtual void setBuyNum(int32_t n) { m_nBuyNum = n; }
    // Purchases made today (from the server).
    virtual int32_t getRealBuyNum() const { return m_nBought; }
    virtual void setRealBuyNum(int32_t n) { m_nBought = n; }
    virtual uint32_t getPrice() const { return m_nPrice; }
    virtual uint32_t getStar() const { return m_nStar; }
    virtual uint8_t getCoinType() const { return m_nMoneyType; }
    virtual int8_t getVipLimit() const { return m_nNeedVipLevel; }
    virtual const std::string& getIcon() const { return m_strIcon; }
    virtual const std::string& getDesc() const { return m_strDesc; }
    virtual const std::string& getName() const { return m_strName; }
    virtual const engine::RefVector<ZRN_ShopGoodsRewardTemplate>& getRewardArray() const { return m_vRewards; }

    // A new goods with the same catalogue fields, bought count and (shared) rewards; its limits
    // and ladder start empty. The caller owns it.
    ZRN_ShopGoodsTemplate* clone() const;

    // The first entry of a level or a purchase number wins.
    void addVipLimit(int vipLevel, int limit) { m_mVipLimits.emplace(vipLevel, limit); }
    void addPriceStep(int count, int gold) { m_mPriceLadder.emplace(count, gold); }
    const std::unordered_map<int, int>& getVipLimits() const { return m_mVipLimits; }
    const PriceLadder& getPriceLadder() const { return m_mPriceLadder; }

    // The ladder's first step is the fixed price of every purchase.
    bool hasFixedPrice() const;
    // That step's gold; 0 without a fixed price.
    uint32_t getFixedPrice() const;

    // The daily limit at a VIP level: the largest limit of the levels at or below it, 0 when
    // none is; -1 (no limit) when the goods has no limits at all.
    int getDailyLimit(int vipLevel) const;
    // Purchases left today at the player's VIP level (getDailyLimit less the purchases made),
    // never below 0; -1 without limits.
    int getLeftBuyTimes() const;
    // Whether the top VIP level allows more purchases a day than the player's level.
    bool canUp4MoreTimes() const;
    // The player's VIP level reaches the goods' and the purchase limit is not reached.
    bool shopGoodsCanBuy() const;

private:
    uint16_t m_nGoodsId = 0;
    int32_t m_nBuyNum = 0;
    int32_t m_nBought = 0;
    uint32_t m_nPrice = 0;
    uint32_t m_nStar = 0;
    uint8_t m_nMoneyType = 0;
    int8_t m_nNeedVipLevel = 0;
    std::string m_strIcon;
    std::string m_strDesc;
    std::string m_strName;
    engine::RefVector<ZRN_ShopGoodsRewardTemplate> m_vRewards;
    std::unordered_map<int, int> m_mVipLimits;
    PriceLadder m_mPriceLadder;
};

#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// What one purchase of a goods gives: an item (reward type 1) or a partner (any other type) of
// the template id, with the VIP gift shop's extra numbers.
class ZRN_ShopGoodsRewardTemplate : public ZRN_ClientData
{
public:
    static constexpr uint8_t kRewardItem = 1;

    // "RewardType", "RewardValue", "BuyNumOnce", "level", "Ranking"; a missing one reads 0.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint8_t getRewardType() const { return m_nRewardType; }
    virtual uint32_t getRewardValue() const { return m_nRewardValue; }
    virtual uint32_t getBuyNumOnce() const { return m_nBuyNumOnce; }
    virtual uint32_t getLevel() const { return m_nLevel; }
    virtual uint32_t getRanking() const { return m_nRanking; }

private:
    uint8_t m_nRewardType = 0;
    uint32_t m_nRewardValue = 0;
    uint32_t m_nBuyNumOnce = 0;
    uint32_t m_nLevel = 0;
    uint32_t m_nRanking = 0;
};

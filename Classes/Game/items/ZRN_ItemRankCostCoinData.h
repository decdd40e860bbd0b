#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// One row of "config/item_rank.xml": the coins of a rank step at a star and quality.
class ZRN_ItemRankCostCoinData : public ZRN_ClientData
{
public:
    ZRN_ItemRankCostCoinData();
    ~ZRN_ItemRankCostCoinData() override;

    // "star", "quality", "coin" (a 32-bit integer); false for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    uint8_t getStar() const { return m_nStar; }
    uint16_t getQuality() const { return m_nQuality; }
    int64_t getCoin() const { return m_nCoin; }

private:
    uint8_t m_nStar;
    uint16_t m_nQuality;
    int64_t m_nCoin;
};

#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ClientData.h"

// The coins of a rank step of one star: "star", "quality" (the rank), "coin".
class ZRN_RankCoinData : public ZRN_ClientData
{
public:
    ZRN_RankCoinData();
    ~ZRN_RankCoinData() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    uint8_t getStar() const { return m_nStar; }
    uint16_t getRank() const { return m_nRank; }
    int64_t getCoin() const { return m_nCoin; }

private:
    uint8_t m_nStar;
    uint16_t m_nRank;
    int64_t m_nCoin;
};

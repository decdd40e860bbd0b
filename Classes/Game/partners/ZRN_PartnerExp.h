#pragma once

#include <cstdint>

#include "framework/tables/ZRN_XmlData.h"

// One "lv_cost" row of config/card_exp.xml: the experience and coins from this level to the
// next, per star 1..6 ("cost1".."cost6", each "experience,coins").
class ZRN_PartnerExp : public ZRN_XmlData
{
public:
    static constexpr int kStars = 6;

    ZRN_PartnerExp();
    ~ZRN_PartnerExp() override;

    // A cost value is taken only when it splits at commas into exactly two parts.
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getLevel() const { return m_nLevel; }

    // 0 for a star outside 1..6.
    uint32_t getExpByStar(uint8_t star) const;
    uint32_t getCostCoinByStar(uint8_t star) const;

private:
    uint16_t m_nLevel;
    uint32_t m_nExp[kStars];
    uint32_t m_nCoin[kStars];
};

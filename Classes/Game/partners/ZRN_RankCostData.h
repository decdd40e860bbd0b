#pragma once

#include <cstdint>

#include <tinyxml2.h>

#include "framework/tables/ZRN_ClientData.h"

// One "rank_cost" row of config/card_rank_cost.xml: what reaching a rank costs.
class ZRN_RankCostData : public ZRN_ClientData
{
public:
    ZRN_RankCostData();
    ~ZRN_RankCostData() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;
    virtual uint16_t getRankLevel() const { return m_nRankLevel; }
    virtual uint16_t getNeedLevel() const { return m_nNeedLevel; }
    virtual uint32_t getCostCoin() const { return m_nCostCoin; }
    virtual uint32_t getCostItem() const { return m_nCostItem; }
    virtual uint16_t getCostCard() const { return m_nCostCard; }

    // The table's reader; missing attributes read 0. False for a null element.
    bool readTiXmlNode(const tinyxml2::XMLElement* element);

private:
    uint16_t m_nRankLevel;
    uint16_t m_nNeedLevel;
    uint32_t m_nCostCoin;
    uint32_t m_nCostItem;
    uint16_t m_nCostCard;
};

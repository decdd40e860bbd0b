#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One inspire option of the world boss: a "buff" element with "id", "description",
// "cost_type" (1 coins, 2 gold), "cost", "award_type" (1 coins, 2 gold, 3 reputation) and
// "award".
class ZRN_WolldBossCfg : public ZRN_XmlData
{
public:
    ZRN_WolldBossCfg();
    ~ZRN_WolldBossCfg() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getID() const { return m_nId; }
    virtual const std::string& getDesCrible() const { return m_strDescription; }
    virtual uint8_t getCostType() const { return m_nCostType; }
    virtual uint32_t getCostValue() const { return m_nCost; }
    virtual uint8_t getRewardType() const { return m_nAwardType; }
    virtual uint32_t getRewardValue() const { return m_nAward; }

private:
    uint16_t m_nId = 0;
    std::string m_strDescription;
    uint8_t m_nCostType = 0;
    uint32_t m_nCost = 0;
    uint8_t m_nAwardType = 0;
    uint32_t m_nAward = 0;
};

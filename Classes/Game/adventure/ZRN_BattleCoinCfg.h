#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_XmlData.h"

// One difficulty of a daily challenge: a "rewards" element with "lv_need", "icon" and
// "fighting", and the "id" and "value" of its first "reward" child (0 without one).
class ZRN_BattleCoinCfg : public ZRN_XmlData
{
public:
    ZRN_BattleCoinCfg();
    ~ZRN_BattleCoinCfg() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getNeedLv() const { return m_nNeedLv; }
    virtual const std::string& getIcon() const { return m_strIcon; }
    virtual uint32_t getFighting() const { return m_nFighting; }
    virtual uint16_t getRewardID() const { return m_nRewardId; }
    virtual uint32_t getRewardValue() const { return m_nRewardValue; }

private:
    uint16_t m_nNeedLv = 0;
    std::string m_strIcon;
    uint32_t m_nFighting = 0;
    uint16_t m_nRewardId = 0;
    uint32_t m_nRewardValue = 0;
};

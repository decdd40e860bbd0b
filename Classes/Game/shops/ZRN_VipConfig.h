#pragma once

#include <cstdint>

#include "framework/tables/ZRN_XmlData.h"

// One row of the VIP limits table ("vip" element of "config/vip_limit.xml"): the daily limits
// of one VIP level and the recharge that reaches it. A missing attribute reads 0.
class ZRN_VipConfig : public ZRN_XmlData
{
public:
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual uint32_t getUpPay() const { return m_nUpPay; }
    virtual uint16_t getEnergyMax() const { return m_nEnergyMax; }
    virtual uint16_t getEnergyBuyMax() const { return m_nEnergyBuyMax; }
    virtual uint16_t getJingLiMax() const { return m_nJingLiMax; }
    virtual uint16_t getJingLiBuyMax() const { return m_nJingLiBuyMax; }
    virtual uint16_t getEquipShopRefreshMax() const { return m_nEquipShopRefreshMax; }
    virtual uint16_t getRepuShopRefresh() const { return m_nRepuShopRefresh; }
    // Dungeon resets per day.
    virtual uint16_t getAdventureResetTimes() const { return m_nAdventureReset; }
    virtual uint16_t getArenaTimesMax() const { return m_nArenaTimesMax; }
    virtual uint16_t getWDLLTimes() const { return m_nWdllTimes; }
    virtual uint16_t getCoinBuyMax() const { return m_nCoinBuyMax; }
    virtual uint16_t getSuperExpPillsMax() const { return m_nSuperExpPillsMax; }

private:
    uint16_t m_nLevel = 0;
    uint32_t m_nUpPay = 0;
    uint16_t m_nEnergyMax = 0;
    uint16_t m_nEnergyBuyMax = 0;
    uint16_t m_nJingLiMax = 0;
    uint16_t m_nJingLiBuyMax = 0;
    uint16_t m_nEquipShopRefreshMax = 0;
    uint16_t m_nRepuShopRefresh = 0;
    uint16_t m_nAdventureReset = 0;
    uint16_t m_nArenaTimesMax = 0;
    uint16_t m_nWdllTimes = 0;
    uint16_t m_nCoinBuyMax = 0;
    uint16_t m_nSuperExpPillsMax = 0;
};

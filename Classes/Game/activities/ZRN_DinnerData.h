#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// One meal period of the meal-time energy, as 11944 sends it:
//   u8 type (1, 2: the two meals), u32 start, u32 end (server-clock seconds), u8 energy,
//   u8 vigour, u8 energy claim state, u8 vigour claim state
// A claim state of 1 can be taken now, 2 was taken; other values cannot be taken.
class ZRN_DinnerData : public ZRN_ServerData
{
public:
    static constexpr uint8_t kCanTake = 1;
    static constexpr uint8_t kTaken = 2;

    static ZRN_DinnerData* create();

    // False, changing nothing, when the message ends inside the period.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint8_t getType() const { return m_nType; }
    virtual uint32_t getStartTime() const { return m_nStartTime; }
    virtual uint32_t getEnTime() const { return m_nEndTime; }
    virtual uint8_t getEnergy() const { return m_nEnergy; }
    virtual void setEnergy(uint8_t energy) { m_nEnergy = energy; }
    // The vigour given.
    virtual uint8_t getDiscoveryTimes() const { return m_nDiscoveryTimes; }
    virtual void setDiscoveryTimes(uint8_t vigour) { m_nDiscoveryTimes = vigour; }
    virtual uint8_t getEnergyrReceived() const { return m_nEnergyReceived; }
    virtual void setEnergyrReceived(uint8_t state) { m_nEnergyReceived = state; }
    virtual uint8_t getDiscoveryTimesReceived() const { return m_nDiscoveryTimesReceived; }
    virtual void setDiscoveryTimesReceived(uint8_t state) { m_nDiscoveryTimesReceived = state; }
    // Start <= server clock <= end: the end second still belongs to the period.
    virtual bool isOpening() const;
    bool isOpeningAt(uint32_t now) const { return m_nStartTime <= now && now <= m_nEndTime; }

private:
    ZRN_DinnerData() = default;

    uint8_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint8_t m_nEnergy = 0;
    uint8_t m_nDiscoveryTimes = 0;
    uint8_t m_nEnergyReceived = 0;
    uint8_t m_nDiscoveryTimesReceived = 0;
};

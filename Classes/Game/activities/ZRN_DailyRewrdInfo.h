#pragma once

#include <cstdint>

#include "activities/ZRN_DailyRewrd.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

// One gift group of the gift list: its kind (1 online time, 2 role level, 3 consecutive
// login days), the current value the server counted and its tiers in message order.
//   u8 type, u32 current value, u16 n, n tiers
// Tiers of past login days (need value below the current value) read as claimed.
class ZRN_DailyRewrdInfo : public ZRN_ServerData
{
public:
    static constexpr uint8_t kLoginDays = 3;

    ZRN_DailyRewrdInfo();
    ~ZRN_DailyRewrdInfo() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    virtual uint32_t getNowValue() const { return m_nNowValue; }
    virtual void setNowValue(uint32_t value) { m_nNowValue = value; }
    // The first tier of that need value, or null.
    ZRN_DailyRewrd* getRewardByNeedValue(uint32_t need) const;
    const engine::RefVector<ZRN_DailyRewrd>& getRewards() const { return m_vRewards; }
    // Both count the claimable tiers.
    int getUnGetCount() const;
    int getEnableCount() const;
    // True while any tier is unclaimed.
    bool getIsOpen() const;
    // Takes the other group's type, value and tiers in place of its own.
    void takeFrom(ZRN_DailyRewrdInfo& other);

private:
    uint8_t m_nType = 0;
    uint32_t m_nNowValue = 0;
    engine::RefVector<ZRN_DailyRewrd> m_vRewards;
};

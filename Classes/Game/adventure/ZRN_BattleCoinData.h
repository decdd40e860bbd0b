#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// A daily challenge's state: the fights left today and the server time from which the next
// fight is allowed. Read from u16 times, u32 cool-down; both 0 until then.
class ZRN_BattleCoinData : public ZRN_ServerData
{
public:
    ZRN_BattleCoinData();
    ~ZRN_BattleCoinData() override;

    // Always succeeds; a short message leaves the missing fields as they were.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint16_t getTimes() const { return m_nTimes; }
    virtual void setTimes(uint16_t times) { m_nTimes = times; }
    virtual uint32_t getCoolDown() const { return m_nCoolDown; }
    virtual void setCoolDown(uint32_t coolDown) { m_nCoolDown = coolDown; }

private:
    uint16_t m_nTimes = 0;
    uint32_t m_nCoolDown = 0;
};

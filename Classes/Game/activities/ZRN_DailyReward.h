#pragma once

#include <cstdint>

#include "framework/tables/ZRN_ServerData.h"

// A daily reward record: its type, value and claimed flag.
//   u8 type, u8 value, u8 claimed (0 no)
class ZRN_DailyReward : public ZRN_ServerData
{
public:
    ZRN_DailyReward();
    ~ZRN_DailyReward() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    uint8_t getType() const { return m_nType; }
    uint8_t getValue() const { return m_nValue; }
    bool getIsGet() const { return m_bIsGet; }

private:
    uint8_t m_nType = 0;
    uint8_t m_nValue = 0;
    bool m_bIsGet = false;
};

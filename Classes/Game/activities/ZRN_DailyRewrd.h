#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MailReward;

// One tier of a gift group: its threshold (online seconds, role level or login days), the
// claimed flag and the reward, with copies of its group's type and current value.
//   u32 need value, u8 claimed (0 no), mail reward block
// Claimable (getEnable) when not claimed and: online time (type 1) the server's count plus the
// seconds since the list arrived reaches the need; role level (type 2) the player's level
// reaches it; login days (type 3) the day count reaches it.
class ZRN_DailyRewrd : public ZRN_ServerData
{
public:
    ZRN_DailyRewrd();
    ~ZRN_DailyRewrd() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint32_t getNeedValue() const { return m_nNeedValue; }
    virtual bool getIsGet() const { return m_bIsGet; }
    virtual void setIsGet(bool claimed) { m_bIsGet = claimed; }
    virtual ZRN_MailReward* getMailRewards() const { return m_pRewards.get(); }
    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    virtual uint32_t getNowValue() const { return m_nNowValue; }
    virtual void setNowValue(uint32_t value) { m_nNowValue = value; }
    virtual bool getEnable() const;

private:
    uint32_t m_nNeedValue = 0;
    bool m_bIsGet = false;
    engine::RefPtr<ZRN_MailReward> m_pRewards;
    uint8_t m_nType = 0;
    uint32_t m_nNowValue = 0;
};

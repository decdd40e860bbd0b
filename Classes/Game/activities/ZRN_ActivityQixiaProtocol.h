#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MailReward;

// One reward tier of the partner-draw ranking: the places it covers and its rewards.
//   u16 rank start, u16 rank end, mail reward block
class ZRN_ActivityQixiaProtocol : public ZRN_ServerData
{
public:
    ZRN_ActivityQixiaProtocol();
    ~ZRN_ActivityQixiaProtocol() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    uint16_t getRankStart() const { return m_nRankStart; }
    uint16_t getRankEnd() const { return m_nRankEnd; }
    ZRN_MailReward* getMailReward() const { return m_pReward.get(); }

private:
    uint16_t m_nRankStart = 0;
    uint16_t m_nRankEnd = 0;
    engine::RefPtr<ZRN_MailReward> m_pReward;
};

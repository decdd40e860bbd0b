#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_MailReward;

// The rewards of one rank range, first to last rank inclusive:
//   u16 first rank, u16 last rank, the mail-reward block
class ZRN_RankBoosReward : public ZRN_ServerData
{
public:
    static ZRN_RankBoosReward* create();
    ~ZRN_RankBoosReward() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    uint16_t getRankStart() const { return m_nRankStart; }
    uint16_t getRankEnd() const { return m_nRankEnd; }
    // Never null.
    ZRN_MailReward* getMailReward() const { return m_pReward.get(); }
    bool contains(uint32_t rank) const { return m_nRankStart <= rank && rank <= m_nRankEnd; }

protected:
    ZRN_RankBoosReward();

private:
    uint16_t m_nRankStart = 0;
    uint16_t m_nRankEnd = 0;
    engine::RefPtr<ZRN_MailReward> m_pReward;
};

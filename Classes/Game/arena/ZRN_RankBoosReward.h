#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/RefPtr.h"

class ZRN_MailReward;
class ZRN_MsgBuffer;

// The rewards of one rank range, first to last rank inclusive; the arena's and the world
// boss's rank reward tables are lists of these.
//   u16 first rank, u16 last rank, then a mail reward block
class ZRN_RankBoosReward : public engine::Ref
{
public:
    // Autoreleased, with an empty reward.
    static ZRN_RankBoosReward* create();
    ~ZRN_RankBoosReward() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer);

    uint16_t getFirstRank() const { return m_nFirstRank; }
    uint16_t getLastRank() const { return m_nLastRank; }
    ZRN_MailReward* getReward() const { return m_pReward.get(); }
    bool contains(uint32_t rank) const { return m_nFirstRank <= rank && rank <= m_nLastRank; }

private:
    ZRN_RankBoosReward();

    uint16_t m_nFirstRank = 0;
    uint16_t m_nLastRank = 0;
    engine::RefPtr<ZRN_MailReward> m_pReward;
};

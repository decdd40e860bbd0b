#include "arena/ZRN_RankBoosReward.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include <ostream>

ZRN_RankBoosReward* ZRN_RankBoosReward::create()
{
    auto* reward = new ZRN_RankBoosReward();
    reward->autorelease();
    return reward;
}

ZRN_RankBoosReward::ZRN_RankBoosReward()
    : m_pReward(ZRN_MailReward::create())
{
}

ZRN_RankBoosReward::~ZRN_RankBoosReward() = default;

bool ZRN_RankBoosReward::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return buffer.readU16(m_nRankStart) && buffer.readU16(m_nRankEnd) && m_pReward->readMsgBuffer(buffer);
}

void ZRN_RankBoosReward::print(std::ostream& out) const
{
    out << "rank reward " << m_nRankStart << "-" << m_nRankEnd;
}

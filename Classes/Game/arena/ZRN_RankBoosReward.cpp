/*
 * Reads one rank range from a message: the two rank bounds through a field reader, then the
 * reward, which parses itself from the same buffer.
 */
#include "arena/ZRN_RankBoosReward.h"

#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

ZRN_RankBoosReward::ZRN_RankBoosReward() : m_pReward(ZRN_MailReward::create()) {}

ZRN_RankBoosReward::~ZRN_RankBoosReward() = default;

ZRN_RankBoosReward* ZRN_RankBoosReward::create()
{
    auto* range = new ZRN_RankBoosReward();
    range->autorelease();
    return range;
}

bool ZRN_RankBoosReward::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nFirstRank);
    reader.into(m_nLastRank);
    // The reward block follows both ranks, so it is not read unless they arrived.
    if (!reader.isComplete())
        return false;
    return m_pReward->readMsgBuffer(buffer);
}

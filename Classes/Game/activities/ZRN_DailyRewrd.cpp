#include "activities/ZRN_DailyRewrd.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

ZRN_DailyRewrd::ZRN_DailyRewrd() : m_pRewards(ZRN_MailReward::create()) {}

ZRN_DailyRewrd::~ZRN_DailyRewrd() = default;

bool ZRN_DailyRewrd::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint8_t claimed = 0;
    if (!buffer.readU32(m_nNeedValue) || !buffer.readU8(claimed))
        return false;
    m_bIsGet = claimed != 0;
    return m_pRewards->readMsgBuffer(buffer);
}

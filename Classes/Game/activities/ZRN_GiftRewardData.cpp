/*
 * Gives gift records a common body by handing the buffer to the mail reward list reader and
 * passing on its success or failure.
 */
#include "activities/ZRN_GiftRewardData.h"

#include "social/ZRN_MailReward.h"

#include <ostream>

ZRN_GiftRewardData::ZRN_GiftRewardData() = default;

ZRN_GiftRewardData::~ZRN_GiftRewardData() = default;

bool ZRN_GiftRewardData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return ZRN_MailReward::readList(buffer, m_rewards);
}

void ZRN_GiftRewardData::print(std::ostream& out) const
{
    out << "gift: " << m_rewards.size() << " reward blocks";
}

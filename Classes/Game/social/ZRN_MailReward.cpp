/*
 * Keeps the item and partner rewards of a message in two separate lists, leaves their parsing to
 * ZRN_RewardInfo and joins them on request.
 */
#include "social/ZRN_MailReward.h"

#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

#include <ostream>

ZRN_MailReward* ZRN_MailReward::create()
{
    auto* reward = new ZRN_MailReward();
    // The record is autoreleased, so a caller that keeps it beyond the current frame must retain
    // it.
    reward->autorelease();
    return reward;
}

ZRN_MailReward::~ZRN_MailReward() = default;

bool ZRN_MailReward::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return ZRN_RewardInfo::readMsgBufferMailReward(buffer, m_items, m_partners);
}

void ZRN_MailReward::print(std::ostream& out) const
{
    out << "mail reward: " << m_items.size() << " items, " << m_partners.size() << " partners";
}

void ZRN_MailReward::clear()
{
    m_items.clear();
    m_partners.clear();
}

void ZRN_MailReward::getAllReward(engine::RefVector<ZRN_RewardData>& out) const
{
    out.pushBack(m_items);
    out.pushBack(m_partners);
}

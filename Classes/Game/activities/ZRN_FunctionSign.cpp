/*
 * Holds the sign-in calendar as parallel lists indexed by day and answers the windows' questions
 * from them. Loading sends the list request; its reply replaces the rewards, double bytes and
 * statuses together. A sign request changes nothing locally: the day's status moves when the sign
 * reply is read. Queries send nothing, and until a list reply has been read they find no days.
 */
#include "activities/ZRN_FunctionSign.h"

#include "activities/ZRN_ActivityLayerSign.h"
#include "activities/ZRN_SignNodeEntrance.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

#include <algorithm>

ZRN_FunctionSign::ZRN_FunctionSign()
{
    msgRegister(kListReply);
    msgRegister(kSignReply);
}

ZRN_FunctionSign::~ZRN_FunctionSign() = default;

ZRN_Window* ZRN_FunctionSign::createMainWindow(void*)
{
    ZRN_ActivityLayerSign* calendar = ZRN_ActivityLayerSign::create(this);
    return calendar;
}

engine::Node* ZRN_FunctionSign::createEntrance()
{
    return ZRN_SignNodeEntrance::create(this);
}

void ZRN_FunctionSign::onLoading()
{
    send_roleLogin_reward();
}

void ZRN_FunctionSign::send_roleLogin_reward()
{
    ZRN_OutgoingRequest request(kListRequest, kListReply);
    request.send(false);
}

void ZRN_FunctionSign::send_role_sign_reward(uint8_t day)
{
    // The day goes out 1-based while the lists are indexed from 0, so the day at index 4 is sent
    // as 5.
    ZRN_OutgoingRequest request(kSignRequest, kSignReply);
    request.buffer().writeU8(day);
    request.send(false);
}

void ZRN_FunctionSign::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // A null body is passed on rather than dropped here, since the list handler still empties its
    // data on one.
    switch (number)
    {
    case kListReply:
        recv_roleLogin_reward(body);
        break;
    case kSignReply:
        recv_role_sign_reward(body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionSign::recv_roleLogin_reward(ZRN_MsgBuffer* body)
{
    // Emptied before reading, so a short reply gives fewer days instead of new rewards beside old
    // statuses. The reads follow the wire order, and a failed one stops the rest, which would
    // start at the wrong byte.
    m_days.clear();
    m_vDouble.clear();
    if (body && m_days.readRewards(*body) && ZRN_DayRewardList::readBytes(*body, m_vDouble))
        m_days.readStatuses(*body);
}

void ZRN_FunctionSign::recv_role_sign_reward(ZRN_MsgBuffer* body)
{
    if (body)
        m_days.recvDayStatus(*body);
}

ZRN_MailReward* ZRN_FunctionSign::getReawrdByIndex(size_t index, uint8_t& status, bool& doubled, uint8_t& vipLevel) const
{
    // doubled and vipLevel are written only on success, so test the returned pointer before using
    // them.
    if (index >= m_vDouble.size() || !m_days.getStatus(index, status))
        return nullptr;
    ZRN_MailReward* reward = m_days.getReward(index);
    if (!reward)
        return nullptr;
    // A byte of 0x83 gives doubled true and VIP level 3; 0x03 gives the same level with no
    // doubling.
    doubled = (m_vDouble[index] & kDoubleBit) != 0;
    vipLevel = m_vDouble[index] & kVipMask;
    return reward;
}

size_t ZRN_FunctionSign::getDayCount() const
{
    // With 31 rewards, 31 double bytes and 30 statuses this gives 30, so each index below it is
    // inside all the lists.
    return std::min({m_days.getRewardCount(), m_vDouble.size(), m_days.getStatusCount()});
}

bool ZRN_FunctionSign::signable() const
{
    return m_days.hasStatus(ZRN_DayRewardList::kOpen);
}

bool ZRN_FunctionSign::ishow() const
{
    return m_days.hasStatusOtherThan(ZRN_DayRewardList::kTaken);
}

size_t ZRN_FunctionSign::getVisibleIndex() const
{
    return m_days.getVisibleIndex(getDayCount());
}

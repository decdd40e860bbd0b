/*
 * Asks for the login rewards on loading and passes both replies to a day list, which does the
 * parsing and answers the queries. The list reply replaces everything held, while the draw reply
 * is applied to the list already there.
 */
#include "activities/ZRN_FunctionLoginReward.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_FunctionLoginReward::ZRN_FunctionLoginReward()
{
    msgRegister(kListReply);
    msgRegister(kDrawReply);
}

ZRN_FunctionLoginReward::~ZRN_FunctionLoginReward() = default;

ZRN_Window* ZRN_FunctionLoginReward::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionLoginReward::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionLoginReward::onLoading()
{
    send_role_login_reward_info();
}

void ZRN_FunctionLoginReward::send_role_login_reward_info()
{
    ZRN_OutgoingRequest request(kListRequest, kListReply);
    request.send(false);
}

void ZRN_FunctionLoginReward::send_role_draw_login_reward(uint8_t day)
{
    ZRN_OutgoingRequest request(kDrawRequest, kDrawReply);
    request.buffer().writeU8(day);
    request.send(false);
}

void ZRN_FunctionLoginReward::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kListReply:
        recv_role_login_reward_info(body);
        break;
    case kDrawReply:
        recv_role_draw_login_reward(body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionLoginReward::recv_role_login_reward_info(ZRN_MsgBuffer* body)
{
    // Cleared first, so a null body leaves no days rather than the old ones. The statuses follow
    // the rewards in the same buffer, so they are read only once the rewards were read
    // successfully.
    m_days.clear();
    if (body && m_days.readRewards(*body))
        m_days.readStatuses(*body);
}

void ZRN_FunctionLoginReward::recv_role_draw_login_reward(ZRN_MsgBuffer* body)
{
    if (body)
        m_days.recvDayStatus(*body);
}

ZRN_MailReward* ZRN_FunctionLoginReward::getReawrdByIndex(size_t index, uint8_t& status) const
{
    // The status is fetched first and comes back through the reference; an index without one gives
    // null, and its reward is not looked up.
    if (!m_days.getStatus(index, status))
        return nullptr;
    return m_days.getReward(index);
}

bool ZRN_FunctionLoginReward::drawable() const
{
    return m_days.hasStatus(ZRN_DayRewardList::kOpen);
}

bool ZRN_FunctionLoginReward::isshow() const
{
    return m_days.hasStatusOtherThan(ZRN_DayRewardList::kTaken);
}

size_t ZRN_FunctionLoginReward::getVisibleIndex() const
{
    return m_days.getVisibleIndex(getRewardCount());
}

/*
 * Turns two server replies into the gift's state: the info reply replaces the reward list, and a
 * successful claim reply marks the gift claimed. Subclasses supply the message numbers, the info
 * head and the record.
 */
#include "activities/ZRN_OneTimeGift.h"

#include "activities/ZRN_GiftRewardData.h"
#include "base/RefPtr.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_Window.h"
#include "social/ZRN_MailReward.h"

ZRN_OneTimeGift::ZRN_OneTimeGift(uint8_t status, int infoReply, int claimReply)
    : m_nInfoReply(infoReply), m_nClaimReply(claimReply), m_nStatus(status)
{
    msgRegister(infoReply);
    msgRegister(claimReply);
}

ZRN_OneTimeGift::~ZRN_OneTimeGift() = default;

bool ZRN_OneTimeGift::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    return ZRN_SceneMain::pushOverFunctionWindow([this, data] { return createMainWindow(data); });
}

void ZRN_OneTimeGift::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == m_nInfoReply)
    {
        if (!readInfoHead(*body))
            return;
        engine::RefPtr<ZRN_GiftRewardData> record(createRecord());
        record->readMsgBuffer(*body);
        // Clearing first makes a repeated info reply replace the rewards instead of adding to
        // them.
        m_rewards.clear();
        for (ZRN_MailReward* block : record->getRewardData())
            block->getAllReward(m_rewards);
    }
    else if (number == m_nClaimReply)
    {
        uint8_t result = 0;
        // An empty body or a result other than 1 leaves the status unchanged.
        if (body->readU8(result) && result == kClaimDone)
            m_nStatus = kClaimed;
    }
}

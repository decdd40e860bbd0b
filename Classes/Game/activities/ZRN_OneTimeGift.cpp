#include "activities/ZRN_OneTimeGift.h"

#include "activities/ZRN_GiftRewardData.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_Window.h"
#include "social/ZRN_MailReward.h"

ZRN_OneTimeGift::ZRN_OneTimeGift(uint8_t status) : m_nStatus(status) {}

ZRN_OneTimeGift::~ZRN_OneTimeGift() = default;

bool ZRN_OneTimeGift::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    ZRN_Window* below = scene ? scene->getCurrentFunctionWindow() : nullptr;
    if (!below)
        return false;
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return false;
    below->pushWindow(window);
    return true;
}

bool ZRN_OneTimeGift::readRewards(ZRN_MsgBuffer& body, ZRN_GiftRewardData& record)
{
    const bool whole = record.readMsgBuffer(body);
    m_rewards.clear();
    for (ZRN_MailReward* block : record.getRewardData())
        block->getAllReward(m_rewards);
    return whole;
}

bool ZRN_OneTimeGift::readClaim(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result))
        return false;
    if (result == kClaimDone)
        m_nStatus = kClaimed;
    return true;
}

/*
 * Keeps the state of the daily VIP reward: whether it can still be bought, its two prices and its
 * contents. Loading asks for the info, and the reply fills all of these. A purchase reply carries
 * one result byte and so touches the buyable flag alone, leaving prices and contents for the
 * window to go on showing.
 */
#include "activities/ZRN_FunctionVipGift.h"

#include "activities/ZRN_VipGiftEntry.h"
#include "activities/ZRN_VipGiftMain.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "social/ZRN_MailReward.h"

// One reward object is created here and refilled by each info reply. The other methods use it
// without a null check, so it must exist from construction on.
ZRN_FunctionVipGift::ZRN_FunctionVipGift() : m_pReward(ZRN_MailReward::create())
{
    msgRegister(kInfoReply);
    msgRegister(kDrawReply);
}

ZRN_FunctionVipGift::~ZRN_FunctionVipGift() = default;

void ZRN_FunctionVipGift::onLoading()
{
    sendDailyVipInfo();
}

ZRN_Window* ZRN_FunctionVipGift::createMainWindow(void*)
{
    return ZRN_VipGiftMain::create(this);
}

engine::Node* ZRN_FunctionVipGift::createEntrance()
{
    return ZRN_VipGiftEntry::create(this);
}

// 11013 (empty)
bool ZRN_FunctionVipGift::sendDailyVipInfo()
{
    ZRN_OutgoingRequest request(kInfoRequest, kInfoReply);
    return request.send(false);
}

// 11015 (empty)
bool ZRN_FunctionVipGift::sendDailyVipDraw()
{
    ZRN_OutgoingRequest request(kDrawRequest, kDrawReply);
    return request.send(false);
}

bool ZRN_FunctionVipGift::GetRewards(engine::RefVector<ZRN_RewardData>& list) const
{
    // Pass an empty list to learn whether the reward holds anything; items already in it would
    // make the result true as well.
    m_pReward->getAllReward(list);
    return !list.empty();
}

void ZRN_FunctionVipGift::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The receive methods use the body unchecked and rely on this test.
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        recvDailyVipInfo(body);
        break;
    case kDrawReply:
        recvDailyVipDraw(body);
        break;
    default:
        break;
    }
}

// 11014 u8 bought today, mail reward block, u32 full price, u32 price
void ZRN_FunctionVipGift::recvDailyVipInfo(ZRN_MsgBuffer* body)
{
    uint8_t bought = 0;
    if (!body->readU8(bought))
        return;
    // The field is the reverse of the wire byte: 0 (not bought) gives true, meaning the reward can
    // still be bought.
    m_bReceived = bought == 0;
    m_pReward->clear();
    if (!m_pReward->readMsgBuffer(*body))
        return;
    // Both prices are read into locals and stored together, so a reply that ends between them
    // keeps the earlier pair instead of mixing two offers.
    uint32_t origin = 0;
    uint32_t price = 0;
    if (!body->readU32(origin) || !body->readU32(price))
        return;
    m_nOriginPrice = origin;
    m_nPrice = price;
}

// 11016 u8 result; only a purchase closes the day's reward.
void ZRN_FunctionVipGift::recvDailyVipDraw(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    m_bReceived = result != kDrawBought;
}

/*
 * Keeps the server-made shops' record up to date and sends the requests for it. Replies go from
 * onMsgDeliver to applyLists or applyPurchase, which are static and take the record as an argument
 * so that another shop's controller can share them. The window itself belongs to the shop hub;
 * this controller only selects its page.
 */
#include "shops/ZRN_FunctionBadgeShop.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "shops/ZRN_FunctionShop.h"

ZRN_FunctionBadgeShop* ZRN_FunctionBadgeShop::s_pInstance = nullptr;

ZRN_FunctionBadgeShop::ZRN_FunctionBadgeShop()
    : m_pData(engine::RefPtr<ZRN_BadgeShopData>::adopt(new ZRN_BadgeShopData()))
{
    for (uint16_t number : {kInfoReply, kAutoRefresh, kRefreshReply, kBuyReply})
        msgRegister(number);
    s_pInstance = this;
}

ZRN_FunctionBadgeShop::~ZRN_FunctionBadgeShop()
{
    // A newer controller may already have taken the pointer, and destroying an older one must not
    // clear it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void ZRN_FunctionBadgeShop::onLoading()
{
    SendBadgeShopInfo();
    ZRN_FunctionShop::SendShopBuyNum();
}

void ZRN_FunctionBadgeShop::applyLists(ZRN_BadgeShopData& data, int number, ZRN_MsgBuffer& body)
{
    if (number == kInfoReply)
        data.readMsgBuffer(body);
    else if (number == kAutoRefresh)
        data.readMsgAutoRefreshBuffer(body);
    else if (number == kRefreshReply)
    {
        // The result byte comes before the blocks and must be consumed first; after a failure the
        // lists stay as they were.
        uint8_t result = 0;
        if (body.readU8(result) && result == ZRN_FunctionShop::kResultSuccess)
            data.readMsgRefreshBuffer(body);
    }
}

// The reply names the shop but not the slot, so the index kept at sending is used: after
// SendShopBadgeBuy(3), a success for 10004 marks the slot with index 3.
void ZRN_FunctionBadgeShop::applyPurchase(ZRN_BadgeShopData& data, uint16_t shopId, uint16_t& pendingIndex,
                                          ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() == ZRN_FunctionShop::kResultSuccess)
    {
        uint16_t boughtIn = 0;
        if (reader.into(boughtIn) && boughtIn == shopId)
            data.markBought(shopId, pendingIndex);
    }
    // Cleared after success and failure alike, so a kept index serves one reply.
    pendingIndex = 0;
}

void ZRN_FunctionBadgeShop::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == kBuyReply)
        RecvShopBadgeBuy(*body);
    else
        applyLists(*m_pData, number, *body);
}

void ZRN_FunctionBadgeShop::RecvShopBadgeBuy(ZRN_MsgBuffer& body)
{
    applyPurchase(*m_pData, kShopId, m_nPendingIndex, body);
}

ZRN_Window* ZRN_FunctionBadgeShop::createMainWindow(void*)
{
    ZRN_FunctionShop* hub = ZRN_FunctionShop::getInstance();
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.page = kPage;
    return hub ? hub->createMainWindow(&parameter) : nullptr;
}

bool ZRN_FunctionBadgeShop::enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace)
{
    // When the shop window is already open, turning to the page is enough and the base entry is
    // not run.
    return ZRN_FunctionShop::openPageOfOpenWindow(kPage) || ZRN_Function::enter(sender, data, detail, replace);
}

engine::Node* ZRN_FunctionBadgeShop::createEntrance()
{
    return nullptr;
}

ZRN_Window* ZRN_FunctionBadgeShop::createFrameWindow()
{
    return nullptr;
}

void ZRN_FunctionBadgeShop::SendShopBadgeBuy(uint16_t index)
{
    // Stored before sending, and there is room for one index: a second purchase before the reply
    // replaces the first.
    m_nPendingIndex = index;
    SendSlotBuy(kShopId, index);
}

void ZRN_FunctionBadgeShop::SendBadgeShopInfo()
{
    ZRN_OutgoingRequest request(kInfo, kInfoReply);
    request.send(false);
}

void ZRN_FunctionBadgeShop::SendRefresh(uint16_t shopId)
{
    ZRN_OutgoingRequest request(kRefresh, kRefreshReply);
    request.buffer().writeU16(shopId);
    request.send(false);
}

void ZRN_FunctionBadgeShop::SendSlotBuy(uint16_t shopId, uint16_t index)
{
    ZRN_OutgoingRequest request(kBuy, kBuyReply);
    request.buffer().writeU16(shopId);
    request.buffer().writeU16(index);
    request.buffer().writeU8(1);
    request.send(false);
}

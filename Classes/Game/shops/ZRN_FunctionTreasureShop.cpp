/*
 * Keeps the black market's lists and sends its slot purchases and refreshes. The message work is
 * shared with the reputation shop: its static functions build the requests and apply the replies,
 * here to this controller's own record. Entry goes through the hub's window, as for the other
 * pages.
 */
#include "shops/ZRN_FunctionTreasureShop.h"

#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"

ZRN_FunctionTreasureShop* ZRN_FunctionTreasureShop::s_pInstance = nullptr;

ZRN_FunctionTreasureShop::ZRN_FunctionTreasureShop()
    : m_pData(engine::RefPtr<ZRN_BadgeShopData>::adopt(new ZRN_BadgeShopData()))
{
    for (uint16_t number : {ZRN_FunctionBadgeShop::kInfoReply, ZRN_FunctionBadgeShop::kBuyReply, kNotice,
                            kNoticeUpdate, ZRN_FunctionBadgeShop::kRefreshReply, ZRN_FunctionBadgeShop::kAutoRefresh})
        msgRegister(number);
    s_pInstance = this;
}

ZRN_FunctionTreasureShop::~ZRN_FunctionTreasureShop()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void ZRN_FunctionTreasureShop::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The two notices are dropped here, because the else branch below hands every remaining number
    // to applyLists as a list message.
    if (!body || number == kNotice || number == kNoticeUpdate)
        return;
    // The purchase reply is applied with the shop id and the slot index kept at sending.
    if (number == ZRN_FunctionBadgeShop::kBuyReply)
        ZRN_FunctionBadgeShop::applyPurchase(*m_pData, kShopId, m_nPendingIndex, *body);
    else
        ZRN_FunctionBadgeShop::applyLists(*m_pData, number, *body);
}

ZRN_Window* ZRN_FunctionTreasureShop::createMainWindow(void*)
{
    ZRN_FunctionShop* hub = ZRN_FunctionShop::getInstance();
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.page = kPage;
    return hub ? hub->createMainWindow(&parameter) : nullptr;
}

bool ZRN_FunctionTreasureShop::enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace)
{
    return ZRN_FunctionShop::openPageOfOpenWindow(kPage) || ZRN_Function::enter(sender, data, detail, replace);
}

engine::Node* ZRN_FunctionTreasureShop::createEntrance()
{
    return nullptr;
}

ZRN_Window* ZRN_FunctionTreasureShop::createFrameWindow()
{
    return nullptr;
}

void ZRN_FunctionTreasureShop::SendShopTreasureBuy(uint16_t index)
{
    // Stored before the request goes out, so the index is in place when the reply is applied.
    m_nPendingIndex = index;
    ZRN_FunctionBadgeShop::SendSlotBuy(kShopId, index);
}

void ZRN_FunctionTreasureShop::SendShopTreasureRefresh()
{
    ZRN_FunctionBadgeShop::SendRefresh(kShopId);
}

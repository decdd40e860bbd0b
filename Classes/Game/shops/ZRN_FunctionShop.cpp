/*
 * Runs the shop window and the purchase traffic of the table shops. The three page controllers are
 * made first and later build the pages the window asks for. A purchase sent for a table shop joins
 * a queue, and each reply for such a shop takes the oldest entry, whose count then goes into the
 * shop table. The full list of counts replaces what the tables held.
 */
#include "shops/ZRN_FunctionShop.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "shops/ZRN_ShopTemplateData.h"

ZRN_FunctionShop* ZRN_FunctionShop::s_pInstance = nullptr;

namespace
{
// The table shop of the id when it is one of the two the hub counts for.
ZRN_ShopTemplate* tableShop(uint16_t shopId)
{
    if (shopId != ZRN_ShopTemplateData::kItemShop && shopId != ZRN_ShopTemplateData::kVipGiftShop)
        return nullptr;
    return ZRN_ShopTemplateData::getInstance()->getShopTemplete(shopId);
}
} // namespace

// The shops are constructed in the initializer list, before s_pInstance is set, so their
// constructors cannot reach this hub through getInstance.
ZRN_FunctionShop::ZRN_FunctionShop()
    : m_pItemShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionItemShop>()),
      m_pBadgeShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionBadgeShop>()),
      m_pTreasureShop(ZRN_FunctionManager::getInstance()->registerFunction<ZRN_FunctionTreasureShop>())
{
    msgRegister(kBuyNumReply);
    msgRegister(kBuyReply);
    s_pInstance = this;
}

ZRN_FunctionShop::~ZRN_FunctionShop()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void ZRN_FunctionShop::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == kBuyNumReply)
        RecvShopBuyNum(*body);
    else if (number == kBuyReply)
        RecvShopBuy(*body);
}

ZRN_Window* ZRN_FunctionShop::createMainWindow(void* data)
{
    ZRN_ShopLayerMain* window = ZRN_ShopLayerMain::create(this);
    if (!window || !data)
        return window;
    // The cast is unchecked: a caller must pass an EnterParameter or null, and it is read only
    // during this call, so a local one will do.
    const auto* parameter = static_cast<const EnterParameter*>(data);
    if (parameter->page != 0)
        window->openShop(parameter->page);
    if (parameter->returnFunction != 0)
        window->setReturnFunID(parameter->returnFunction);
    return window;
}

engine::Node* ZRN_FunctionShop::createEntrance()
{
    return ZRN_FunctionBuildingEntrance::create(this);
}

ZRN_Window* ZRN_FunctionShop::createItemShopWindow(void*)
{
    return m_pItemShop ? m_pItemShop->createFrameWindow() : nullptr;
}

ZRN_Window* ZRN_FunctionShop::createBadgeShopWindow(void*)
{
    return m_pBadgeShop ? m_pBadgeShop->createFrameWindow() : nullptr;
}

ZRN_Window* ZRN_FunctionShop::createTreasureShopWindow(void*)
{
    return m_pTreasureShop ? m_pTreasureShop->createFrameWindow() : nullptr;
}

bool ZRN_FunctionShop::openPageOfOpenWindow(int page)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    // The cast gives null for a window of another kind, and the false result lets the page
    // controllers fall back on their base entry.
    auto* window = scene ? dynamic_cast<ZRN_ShopLayerMain*>(scene->getCurrentFunctionWindow()) : nullptr;
    if (!window)
        return false;
    window->openShop(page);
    return true;
}

void ZRN_FunctionShop::SendShopBuyNum()
{
    ZRN_OutgoingRequest request(kBuyNum, kBuyNumReply);
    request.send(false);
}

void ZRN_FunctionShop::SendShopBuy(uint16_t shopId, uint16_t goodsId, uint8_t count)
{
    m_nPendingShop = shopId;
    m_nPendingGoods = goodsId;
    m_nPendingCount = count;
    // Queued before sending and in sending order, because the reply is matched by position. Other
    // shops are left out, as their replies never take an entry.
    if (tableShop(shopId))
        m_vAwaiting.push_back({shopId, goodsId, count});
    ZRN_OutgoingRequest request(kBuy, kBuyReply);
    request.buffer().writeU16(shopId);
    request.buffer().writeU16(goodsId);
    request.buffer().writeU8(count);
    request.send(false);
}

void ZRN_FunctionShop::RecvShopBuyNum(ZRN_MsgBuffer& body)
{
    // Cleared first, so goods missing from the reply go back to zero instead of keeping an old
    // count.
    for (uint16_t shopId : {ZRN_ShopTemplateData::kVipGiftShop, ZRN_ShopTemplateData::kItemShop})
        if (ZRN_ShopTemplate* shop = tableShop(shopId))
            shop->clearBoughtCounts();
    ZRN_MsgFieldReader reader(body);
    reader.readList([&reader] {
        const uint16_t shopId = reader.u16();
        const uint16_t goodsId = reader.u16();
        uint16_t bought = 0;
        if (!reader.into(bought))
            return;
        if (ZRN_ShopTemplate* shop = tableShop(shopId))
            shop->addBoughtCount(goodsId, bought);
    });
}

void ZRN_FunctionShop::RecvShopBuy(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    if (!reader.into(m_nPendingShop))
        return;
    ZRN_ShopTemplate* shop = tableShop(m_nPendingShop);
    // A reply for another shop must leave the queue alone, or the next table-shop reply would be
    // matched with the wrong purchase.
    if (!shop || m_vAwaiting.empty())
        return;
    // The server answers in the order it was asked.
    const Purchase purchase = m_vAwaiting.front();
    // Removed whatever the result, so a refused purchase does not stay in front. With goods 5 x2
    // and goods 9 x1 waiting, a refusal and then a success count only one of goods 9.
    m_vAwaiting.pop_front();
    if (result == kResultSuccess && purchase.shopId == m_nPendingShop)
        shop->minusBought(purchase.goodsId, purchase.count);
}

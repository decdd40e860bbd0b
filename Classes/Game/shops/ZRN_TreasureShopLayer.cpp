/*
 * Adapts the badge shop page to the black market by supplying its layout, shop kind, texts,
 * messages and controller to the base class. Data, refresh and purchase go through market(), which
 * yields the bound controller only while it is live. A purchase takes one of two routes by
 * currency, and its result comes back as a reply text or as an update notice.
 */
#include "shops/ZRN_TreasureShopLayer.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "shops/ZRN_BadgeShopData.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "shops/ZRN_GoodsBoughtData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_VipConfig.h"

namespace
{
const char* marketRefreshText(uint8_t code)
{
    // The refresh code is the index, so the order of the texts must follow the codes: 2 is "元宝不足".
    // Index 0 is an empty text.
    static const char* const kTexts[] = {"", "成功", "元宝不足", "商店id错误", "刷新次数已达上限"};
    return ZRN_BadgeShopLayer::textOf(kTexts, code);
}
} // namespace

ZRN_TreasureShopLayer::ZRN_TreasureShopLayer()
    : ZRN_BadgeShopLayer({kLayout, ZRN_BadgeShopData::kBlackMarket, ZRN_RechargeSystem::kRechargeBlackMarket,
                          &marketRefreshText},
                         {ZRN_FunctionBadgeShop::kRefreshReply, ZRN_FunctionBadgeShop::kBuyReply,
                          ZRN_FunctionTreasureShop::kNoticeUpdate, ZRN_FunctionBadgeShop::kAutoRefresh})
{
}

ZRN_TreasureShopLayer::~ZRN_TreasureShopLayer() = default;

ZRN_TreasureShopLayer* ZRN_TreasureShopLayer::create(ZRN_FunctionTreasureShop* controller)
{
    auto* page = new ZRN_TreasureShopLayer();
    // Bound before initialised runs, so the page already has its controller when it is set up.
    page->setFunctionInterface(controller);
    return initialised(page);
}

bool ZRN_TreasureShopLayer::setFunctionInterface(ZRN_Function* function)
{
    return bindController(function, m_pMarket);
}

ZRN_FunctionTreasureShop* ZRN_TreasureShopLayer::market() const
{
    // Asked for at each use instead of reading m_pMarket directly; callers must expect null.
    return liveController(m_pMarket);
}

ZRN_BadgeShopData* ZRN_TreasureShopLayer::shopData() const
{
    ZRN_FunctionTreasureShop* shop = market();
    return shop ? shop->getTreasureShopData() : nullptr;
}

int ZRN_TreasureShopLayer::refreshLimit(const ZRN_VipConfig& row) const
{
    return row.getEquipShopRefreshMax();
}

void ZRN_TreasureShopLayer::sendRefresh()
{
    ZRN_FunctionTreasureShop::SendShopTreasureRefresh();
}

void ZRN_TreasureShopLayer::BuyGoods(ZRN_GoodsBoughtData* slot)
{
    ZRN_FunctionTreasureShop* shop = market();
    // An empty slot, a slot without goods or a missing controller ends the purchase before any
    // loading mark is shown or request sent.
    if (!slot || !slot->getShopGoods() || !shop)
        return;
    if (slot->getCostType() == ZRN_GoodsBoughtData::kCostGold)
    {
        // The gold gate gets the total, not the unit price: 2 pieces at 30 are passed as 60. It
        // takes over from here, so no loading mark is shown by this page.
        ZRN_RechargeSystem::getInstance()->goBuyGoods(ZRN_BadgeShopData::kBlackMarket, slot->getIndex(),
                                                     static_cast<uint16_t>(slot->getNum()),
                                                     slot->getCostValue() * slot->getNum());
        return;
    }
    // Put up before the request goes out; the update notice handled in onMsgDeliver takes it down.
    showLoading(kWaitSeconds, nullptr);
    shop->SendShopTreasureBuy(slot->getIndex());
}

const char* ZRN_TreasureShopLayer::purchaseText(uint8_t code)
{
    // Indexed by the purchase code, so a new text belongs at the position of its code. These codes
    // differ from the refresh codes: 3 means too little silver here and a wrong shop id there.
    static const char* const kTexts[] = {
        "", "成功", "元宝不足", "银两不足", "声望不足", "积分不足", "其他货币不足", "VIP等级不足", "购买次数超过上限",
        "你不拥有此奇遇商店",
    };
    return textOf(kTexts, code);
}

void ZRN_TreasureShopLayer::onPurchaseReply(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    // A body too short to hold the result is dropped without redraw or message.
    if (!body.readU8(result))
        return;
    // Success does not return: it marks the page for redrawing and goes on to the text like any
    // other result.
    if (result == ZRN_FunctionShop::kResultSuccess)
        dirtyWindow();
    // Results beyond the table have no text and show nothing.
    const char* text = purchaseText(result);
    if (*text)
        showMessage(text);
}

void ZRN_TreasureShopLayer::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The notice is handled entirely here and its body is not read, because the redraw takes the
    // new state from the controller. Other messages go on to the base class.
    if (number == ZRN_FunctionTreasureShop::kNoticeUpdate)
    {
        removeLoading();
        dirtyWindow();
        return;
    }
    ZRN_BadgeShopLayer::onMsgDeliver(number, body);
}

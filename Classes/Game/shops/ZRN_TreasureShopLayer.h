#pragma once

#include "shops/ZRN_BadgeShopLayer.h"

class ZRN_FunctionTreasureShop;

// Page 2 of the shop window: the black market, drawn as the reputation-shop page from shop
// 10003's list. Gold slots are bought through the gold gate's confirmation; other currencies
// are sent at once. It has no reputation or refresh-gold label.
//
// Layout "res/shop_layer_advance.ccbi": m_pNodeContainer, labels m_pRefreshTimeTtf,
// m_pFreshCount, m_pShuaXinCount; control handler onQuickFreeClick.
// Messages: 10721, 10705, 10737 and 10730; 10705 tells the black-market text of any result.
class ZRN_TreasureShopLayer : public ZRN_BadgeShopLayer
{
public:
    static constexpr const char* kLayout = "res/shop_layer_advance.ccbi";

    ~ZRN_TreasureShopLayer() override;

    static ZRN_TreasureShopLayer* create(ZRN_FunctionTreasureShop* controller);

    bool setFunctionInterface(ZRN_Function* function) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void BuyGoods(ZRN_GoodsBoughtData* slot) override;

    static const char* purchaseText(uint8_t code);

protected:
    ZRN_TreasureShopLayer();

    ZRN_BadgeShopData* shopData() const override;
    int refreshLimit(const ZRN_VipConfig& row) const override;
    void sendRefresh() override;
    void onPurchaseReply(ZRN_MsgBuffer& body) override;

private:
    ZRN_FunctionTreasureShop* market() const;

    ZRN_FunctionTreasureShop* m_pMarket = nullptr;
};

#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"
#include "shops/ZRN_BadgeShopData.h"

class ZRN_MsgBuffer;

// The controller of the black market, a page of the shop hub (function type 1209, shop
// 10003). It keeps its own record of both server-made shops from the same list messages as
// the reputation shop.
//
// Messages: 10711, 10730 and 10721 lists, 10704 purchase of a slot (reply 10705); 10736 and
// 10737 are registered for the black-market page.
class ZRN_FunctionTreasureShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1209;
    static constexpr uint16_t kShopId = ZRN_BadgeShopData::kBlackMarket;
    static constexpr int kPage = 2;
    static constexpr uint16_t kNotice = 10736;
    static constexpr uint16_t kNoticeUpdate = 10737;

    ZRN_FunctionTreasureShop();
    ~ZRN_FunctionTreasureShop() override;

    static ZRN_FunctionTreasureShop* getInstance() { return s_pInstance; }

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The shop window on the black-market page.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // This shop's page of an open shop window, else the base entry.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    // The black market's page; null until the shop pages exist.
    virtual ZRN_Window* createFrameWindow();
    virtual ZRN_BadgeShopData* getTreasureShopData() const { return m_pData.get(); }

    // 10704: u16 10003, u16 slot index, u8 1; the index is kept until the reply.
    void SendShopTreasureBuy(uint16_t index);
    // 10720: u16 10003.
    static void SendShopTreasureRefresh();

    uint16_t getPendingIndex() const { return m_nPendingIndex; }

private:
    static ZRN_FunctionTreasureShop* s_pInstance;

    engine::RefPtr<ZRN_BadgeShopData> m_pData;
    uint16_t m_nPendingIndex = 0;
};

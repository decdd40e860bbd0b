#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"
#include "shops/ZRN_BadgeShopData.h"

class ZRN_MsgBuffer;

// The controller of the reputation shop, a page of the shop hub (function type 1207, shop
// 10004). Its record holds both server-made shops; the refresh gate reads their states here.
//
// Messages: 10710 lists (reply 10711), 10720 refresh (reply 10721), 10730 automatic refresh,
// 10704 purchase of a slot (reply 10705).
class ZRN_FunctionBadgeShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1207;
    static constexpr uint16_t kShopId = ZRN_BadgeShopData::kReputationShop;
    static constexpr int kPage = 3;
    static constexpr uint16_t kInfo = 10710;
    static constexpr uint16_t kInfoReply = 10711;
    static constexpr uint16_t kRefresh = 10720;
    static constexpr uint16_t kRefreshReply = 10721;
    static constexpr uint16_t kAutoRefresh = 10730;
    static constexpr uint16_t kBuy = 10704;
    static constexpr uint16_t kBuyReply = 10705;

    ZRN_FunctionBadgeShop();
    ~ZRN_FunctionBadgeShop() override;

    static ZRN_FunctionBadgeShop* getInstance() { return s_pInstance; }

    // 10710, then the hub's bought counts 10701.
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The shop window on the reputation page.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // This shop's page of an open shop window, else the base entry.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    // 10704: u16 10004, u16 slot index, u8 1; the index is kept until the reply.
    virtual void SendShopBadgeBuy(uint16_t index);
    // 10705: u8 result, u16 shop id; a success of this shop marks the pending slot bought.
    virtual void RecvShopBadgeBuy(ZRN_MsgBuffer& body);
    // The reputation shop's page; null until the shop pages exist.
    virtual ZRN_Window* createFrameWindow();
    virtual ZRN_BadgeShopData* getShopData() const { return m_pData.get(); }

    // 10710, empty.
    static void SendBadgeShopInfo();
    // 10720: u16 shop id.
    static void SendRefresh(uint16_t shopId);
    static void SendRefreshBadgeShop() { SendRefresh(kShopId); }
    // 10704 of one slot of a server-made shop.
    static void SendSlotBuy(uint16_t shopId, uint16_t index);

    uint16_t getPendingIndex() const { return m_nPendingIndex; }

    // What both server-made shop controllers do with the list messages and a purchase reply.
    static void applyLists(ZRN_BadgeShopData& data, int number, ZRN_MsgBuffer& body);
    static void applyPurchase(ZRN_BadgeShopData& data, uint16_t shopId, uint16_t& pendingIndex, ZRN_MsgBuffer& body);

private:
    static ZRN_FunctionBadgeShop* s_pInstance;

    engine::RefPtr<ZRN_BadgeShopData> m_pData;
    uint16_t m_nPendingIndex = 0;
};

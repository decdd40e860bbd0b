#pragma once

#include <cstdint>
#include <deque>

#include "framework/functions/ZRN_Function.h"

class ZRN_FunctionItemShop;
class ZRN_FunctionBadgeShop;
class ZRN_FunctionTreasureShop;
class ZRN_MsgBuffer;

// The controller of the shop hub (function type 202). Its three shops are controllers of their
// own, which it creates and registers with the function manager before the manager registers
// the hub; the manager owns them. It sends the purchases of the table shops and keeps their
// bought-today counts in the shop tables.
//
// Messages: 10701 bought counts (reply 10702), 10704 purchase (reply 10705).
class ZRN_FunctionShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 202;
    static constexpr uint16_t kBuyNum = 10701;
    static constexpr uint16_t kBuyNumReply = 10702;
    static constexpr uint16_t kBuy = 10704;
    static constexpr uint16_t kBuyReply = 10705;
    static constexpr uint8_t kResultSuccess = 1;

    // What createMainWindow may be given: the function to return to (0: none) and the page
    // to open (0: the window's own choice; 1 item shop, 2 black market, 3 reputation shop).
    struct EnterParameter
    {
        uint16_t returnFunction = 0;
        int page = 0;
    };

    ZRN_FunctionShop();
    ~ZRN_FunctionShop() override;

    // The controller the function manager built; null before.
    static ZRN_FunctionShop* getInstance() { return s_pInstance; }

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The shop window; `data`, when given, is an EnterParameter: its page is opened and its
    // return function kept.
    ZRN_Window* createMainWindow(void* data) override;
    // The home building.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // 10701, empty.
    static void SendShopBuyNum();
    // 10704: u16 shop id, u16 goods id, u8 count; the three are kept as the pending purchase
    // and, for a table shop, wait for their reply.
    void SendShopBuy(uint16_t shopId, uint16_t goodsId, uint8_t count);

    // The pages of the shop window, built by their shops' controllers; null when a page
    // cannot be built.
    ZRN_Window* createItemShopWindow(void* data);
    ZRN_Window* createBadgeShopWindow(void* data);
    ZRN_Window* createTreasureShopWindow(void* data);
    // Opens the page in the shop window when it is the main scene's function window; false
    // when another window is.
    static bool openPageOfOpenWindow(int page);

    // Null when the manager refused the shop.
    ZRN_FunctionItemShop* getItemShop() const { return m_pItemShop; }
    ZRN_FunctionBadgeShop* getBadgeShop() const { return m_pBadgeShop; }
    ZRN_FunctionTreasureShop* getTreasureShop() const { return m_pTreasureShop; }

    uint16_t getPendingShop() const { return m_nPendingShop; }
    uint16_t getPendingGoods() const { return m_nPendingGoods; }
    uint8_t getPendingCount() const { return m_nPendingCount; }

private:
    static ZRN_FunctionShop* s_pInstance;

    // 10702: u16 n, n x (u16 shop id, u16 goods id, u16 bought today). The item shop's and the
    // VIP gift shop's counts are replaced; entries of other shops are ignored.
    void RecvShopBuyNum(ZRN_MsgBuffer& body);
    // 10705: u8 result, u16 shop id. A reply of a table shop answers the oldest purchase sent
    // to it; a success adds that purchase's count.
    void RecvShopBuy(ZRN_MsgBuffer& body);

    struct Purchase
    {
        uint16_t shopId;
        uint16_t goodsId;
        uint8_t count;
    };

    ZRN_FunctionItemShop* m_pItemShop;
    ZRN_FunctionBadgeShop* m_pBadgeShop;
    ZRN_FunctionTreasureShop* m_pTreasureShop;
    uint16_t m_nPendingShop = 0;
    uint16_t m_nPendingGoods = 0;
    uint8_t m_nPendingCount = 0;
    // The table-shop purchases awaiting their replies, oldest first: a purchase confirmed before
    // the previous one's reply is counted for its own goods.
    std::deque<Purchase> m_vAwaiting;
};

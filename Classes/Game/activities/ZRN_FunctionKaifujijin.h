#pragma once

#include <cstdint>
#include <vector>

#include "framework/functions/ZRN_Function.h"

// The controller of the open-server fund (function type 311): whether the player bought the
// fund, which of its tiers the player claimed and how many players of the server bought it.
// The price and the tiers are the fund table's (ZRN_OpenService). The claimed flags come in
// the table's tier order; every lookup goes by a tier's position in the table, found by its id.
//
//   10172 request (empty)                        buy the fund; awaits 10173
//   10173 reply   u8 result: 0 bought, 1 already bought, 2 gold short
//   10174 request (empty)                        loading; awaits 10175
//   10175 reply   u8 bought, u16 n, n u8 welfare flags, u16 m, m u8 fund flags
//   10176 request u8 page (1 welfare, 2 fund), u8 tier id; awaits 10177
//   10177 reply   u8 result: 1 claimed, 2 already claimed, 3 not reached; then (1) the rewards
//   10178 request (empty)                        loading and the welfare page; awaits 10179
//   10179 reply   u16 buyer count
class ZRN_FunctionKaifujijin : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 311;
    static constexpr uint16_t kBuyRequest = 10172;
    static constexpr uint16_t kBuyReply = 10173;
    static constexpr uint16_t kInfoRequest = 10174;
    static constexpr uint16_t kInfoReply = 10175;
    static constexpr uint16_t kClaimRequest = 10176;
    static constexpr uint16_t kClaimReply = 10177;
    static constexpr uint16_t kBuyNumRequest = 10178;
    static constexpr uint16_t kBuyNumReply = 10179;
    static constexpr uint8_t kClaimPageFuli = 1;
    static constexpr uint8_t kClaimPageJijin = 2;
    static constexpr uint8_t kBought = 0;
    static constexpr uint8_t kClaimed = 1;

    ZRN_FunctionKaifujijin();
    ~ZRN_FunctionKaifujijin() override;

    void onLoading() override;
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    virtual bool getIsbuy() const { return m_bBought; }
    virtual uint16_t getBuyNum() const { return m_nBuyNum; }

    bool sendbuyKaifujijin();
    bool sendGetKaifujijinInfo();
    // Remembers the page and the tier for the reply.
    bool sendGetFulijijin(uint8_t page, uint8_t tierId);
    bool sendNewBuyNum();

    // The claimed flags, in the table's tier order.
    const std::vector<bool>& getFuliList() const { return m_vFuli; }
    const std::vector<bool>& getJijinList() const { return m_vJijin; }
    // Whether the tier of that id is claimed; an id the table lacks, or a position beyond the
    // flags, is not.
    bool isFuliClaimed(int tierId) const;
    bool isJijinClaimed(int tierId) const;
    // The gold of the fund tiers claimed.
    uint32_t calculateGetGold() const;

private:
    void recvBuy(ZRN_MsgBuffer* body);
    void recvKaifujijinInfo(ZRN_MsgBuffer* body);
    void recvClaim(ZRN_MsgBuffer* body);
    void recvNewBuyNum(ZRN_MsgBuffer* body);

    std::vector<bool> m_vFuli;
    std::vector<bool> m_vJijin;
    bool m_bBought = false;
    uint16_t m_nBuyNum = 0;
    uint8_t m_nPendingPage = 0;
    uint8_t m_nPendingId = 0;
};

#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MonthCardInfo;

// The controller of the recharge function and its month cards (function type 304). The month
// cards are loaded at every login: the payment orders read their prices.
//
// Messages:
//   11913 month cards: empty                     -> 11914 the month-card record
//   11917 draw today's gold: s8 card (1 the 25 card, 2 the 50 card) -> 11918 (not read)
class ZRN_FunctionRechargeShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 304;
    static constexpr uint16_t kMonthCardRequest = 11913;
    static constexpr uint16_t kMonthCardReply = 11914;
    static constexpr uint16_t kDrawRequest = 11917;
    static constexpr uint16_t kDrawReply = 11918;

    ZRN_FunctionRechargeShop();
    ~ZRN_FunctionRechargeShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    ZRN_MonthCardInfo* getMonthCardInfo() const { return m_pMonthCardInfo.get(); }
    void send_draw_monthcard(int8_t card);

    // The VIP bar's fill in percent: (gold - current threshold) / (next - current) x 100,
    // clamped to 0..100; full when the thresholds are equal or inverted.
    static float vipProgress(uint32_t gold, uint32_t currentThreshold, uint32_t nextThreshold);

private:
    engine::RefPtr<ZRN_MonthCardInfo> m_pMonthCardInfo;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MonthCardInfo;
class ZRN_PayLayerVipDescription;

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

    // What the VIP line of a window says and how full its bar is.
    struct VipInfo
    {
        std::string text;
        float percent = 0.f;
    };
    // The amount in the VIP line: the gold still to recharge for the next level, or the
    // recharge between the two levels.
    enum class VipAmount
    {
        ToNextLevel,
        BetweenLevels,
    };

    ZRN_Window* createMainWindow(void* data) override;
    // Needs the main scene; a recharge window already on its role-header layer is kept.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    ZRN_MonthCardInfo* getMonthCardInfo() const { return m_pMonthCardInfo.get(); }
    // 11913, at loading and after a card's gold was drawn.
    void send_monthcard_info();
    void send_draw_monthcard(int8_t card);
    // A new VIP privileges window showing the player's VIP level; the caller adds it.
    ZRN_PayLayerVipDescription* createVipDescriptionWnd();

    // The VIP bar's fill in percent: (gold - current threshold) / (next - current) x 100,
    // clamped to 0..100; full when the thresholds are equal or inverted.
    static float vipProgress(uint32_t gold, uint32_t currentThreshold, uint32_t nextThreshold);
    // The VIP line and bar of a player at `vip` with `gold`, from the VIP limits rows of that
    // level and the next; at the top level the maximum text in `maxColour` and a full bar.
    // None when a row is missing. A gold balance past the next threshold needs 0 more.
    static std::optional<VipInfo> vipInfo(uint8_t vip, uint32_t gold, VipAmount amount, const char* maxColour);

private:
    engine::RefPtr<ZRN_MonthCardInfo> m_pMonthCardInfo;
};

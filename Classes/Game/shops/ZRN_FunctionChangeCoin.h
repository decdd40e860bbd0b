#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"
#include "shops/ZRN_ExchangeCoinItem.h"

// The controller of the money drawing (function type 305): gold turned into coins, each of the
// day's drawings priced by the cost table ("config/coin_exchange.xml", read again at every
// loading). The drawings made today and the coins of one drawing are in the player record; the
// day's limit is the VIP row's "coin_num". Its window opens over the current function window.
//
//   10145 u16 count  ->  10146, read by the window (ZRN_MoneyDrawingLayerMain)
class ZRN_FunctionChangeCoin : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 305;
    static constexpr const char* kTableFile = "config/coin_exchange.xml";
    static constexpr uint16_t kDrawRequest = 10145;
    static constexpr uint16_t kDrawReply = 10146;

    ZRN_FunctionChangeCoin();
    ~ZRN_FunctionChangeCoin() override;

    // The money drawing window bound to this controller, or null.
    ZRN_Window* createMainWindow(void* data) override;
    // The hanging icon of the home screen's top row.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    // Pushes the window onto the current function window, which stays below it; false without
    // a main scene, a current function window or a window.
    bool enter(engine::Ref* sender, void* data, ZRN_ResultDetail* detail, bool replace) override;

    // Drops the rows and reads every "item" below the table's root, in file order; no file
    // leaves the table empty.
    void loadNativateData();
    const engine::RefVector<ZRN_ExchangeCoinItem>& getRows() const { return m_vRows; }

    // The gold of the next `count` drawings after those made today. The rows are walked once in
    // order: a drawing number no later row holds adds nothing, nor do those after it, so a
    // drawing past the table reads 0 (the window treats that as unavailable).
    int getCostByTimes(int count) const;
    // The gold of the drawings numbered first to last, row by row in file order.
    int caculateTotalMoney(int first, int last) const;
    // How many drawings after those made today the table prices at all: a drawing past it is
    // unavailable, never free.
    int getPricedDrawings() const;

    // The walk behind both: at most `count` drawings after `madeToday`, their gold and how many
    // the rows held.
    struct Walk
    {
        int gold = 0;
        int drawings = 0;
    };
    static Walk walkRows(const engine::RefVector<ZRN_ExchangeCoinItem>& rows, int madeToday, int count);

    // 10145: u16 count, awaiting 10146.
    void send_exchange_coin(uint16_t count);

private:
    engine::RefVector<ZRN_ExchangeCoinItem> m_vRows;
};

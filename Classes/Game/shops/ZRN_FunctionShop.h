#pragma once

#include "framework/functions/ZRN_Function.h"

class ZRN_FunctionItemShop;
class ZRN_FunctionBadgeShop;
class ZRN_FunctionTreasureShop;

// The controller of the shop hub (function type 202). Its three shops are controllers of their
// own, which it creates and registers with the function manager before the manager registers
// the hub; the manager owns them.
class ZRN_FunctionShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 202;

    ZRN_FunctionShop();
    ~ZRN_FunctionShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Null when the manager refused the shop.
    ZRN_FunctionItemShop* getItemShop() const { return m_pItemShop; }
    ZRN_FunctionBadgeShop* getBadgeShop() const { return m_pBadgeShop; }
    ZRN_FunctionTreasureShop* getTreasureShop() const { return m_pTreasureShop; }

private:
    ZRN_FunctionItemShop* m_pItemShop;
    ZRN_FunctionBadgeShop* m_pBadgeShop;
    ZRN_FunctionTreasureShop* m_pTreasureShop;
};

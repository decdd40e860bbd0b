#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the black market, a page of the shop hub (function type 1209).
class ZRN_FunctionTreasureShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1209;

    ZRN_FunctionTreasureShop();
    ~ZRN_FunctionTreasureShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

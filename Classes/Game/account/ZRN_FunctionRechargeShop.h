#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the recharge function and its month cards (function type 304).
class ZRN_FunctionRechargeShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 304;

    ZRN_FunctionRechargeShop();
    ~ZRN_FunctionRechargeShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

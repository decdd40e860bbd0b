#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the double recharge (function type 317).
class ZRN_FunctionDoubleRecharge : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 317;

    ZRN_FunctionDoubleRecharge();
    ~ZRN_FunctionDoubleRecharge() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the first-recharge gift (function type 316).
class ZRN_FunctionFirstRecharge : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 316;

    ZRN_FunctionFirstRecharge();
    ~ZRN_FunctionFirstRecharge() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

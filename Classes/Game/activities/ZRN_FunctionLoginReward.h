#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the cumulative login reward (function type 30201).
class ZRN_FunctionLoginReward : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 30201;

    ZRN_FunctionLoginReward();
    ~ZRN_FunctionLoginReward() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

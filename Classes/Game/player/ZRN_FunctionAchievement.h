#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the achievements (function type 2206).
class ZRN_FunctionAchievement : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 2206;

    ZRN_FunctionAchievement();
    ~ZRN_FunctionAchievement() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the daily tasks (function type 402).
class ZRN_FunctionTask : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 402;

    ZRN_FunctionTask();
    ~ZRN_FunctionTask() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

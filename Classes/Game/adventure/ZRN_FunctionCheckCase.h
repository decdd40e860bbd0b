#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the exploration (function type 501).
class ZRN_FunctionCheckCase : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 501;

    ZRN_FunctionCheckCase();
    ~ZRN_FunctionCheckCase() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

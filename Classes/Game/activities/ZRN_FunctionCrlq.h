#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the next-day gift (function type 309).
class ZRN_FunctionCrlq : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 309;

    ZRN_FunctionCrlq();
    ~ZRN_FunctionCrlq() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

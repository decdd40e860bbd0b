#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the recruit draws (function type 203).
class ZRN_FunctionToy : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 203;

    ZRN_FunctionToy();
    ~ZRN_FunctionToy() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

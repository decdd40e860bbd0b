#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the god-of-wealth offering (function type 312).
class ZRN_FunctionMammon : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 312;

    ZRN_FunctionMammon();
    ~ZRN_FunctionMammon() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

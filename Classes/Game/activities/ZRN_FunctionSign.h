#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the daily sign-in (function type 301).
class ZRN_FunctionSign : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 301;

    ZRN_FunctionSign();
    ~ZRN_FunctionSign() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

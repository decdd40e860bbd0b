#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the money drawing and coin exchange (function type 305).
class ZRN_FunctionChangeCoin : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 305;

    ZRN_FunctionChangeCoin();
    ~ZRN_FunctionChangeCoin() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the formation (function type 102).
class ZRN_FunctionFormation : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 102;

    ZRN_FunctionFormation();
    ~ZRN_FunctionFormation() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

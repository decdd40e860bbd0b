#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the recruit discount (function type 318).
class ZRN_FunctionToyDiscount : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 318;

    ZRN_FunctionToyDiscount();
    ~ZRN_FunctionToyDiscount() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

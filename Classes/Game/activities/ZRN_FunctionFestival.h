#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the festival exchange (function type 320).
class ZRN_FunctionFestival : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 320;

    ZRN_FunctionFestival();
    ~ZRN_FunctionFestival() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

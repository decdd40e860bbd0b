#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the break-egg event (function type 313).
class ZRN_FunctionBreakEgg : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 313;

    ZRN_FunctionBreakEgg();
    ~ZRN_FunctionBreakEgg() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

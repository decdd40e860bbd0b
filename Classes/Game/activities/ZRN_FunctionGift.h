#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the gift list (function type 306).
class ZRN_FunctionGift : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 306;

    ZRN_FunctionGift();
    ~ZRN_FunctionGift() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

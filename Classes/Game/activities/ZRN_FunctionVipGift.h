#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the VIP gifts (function type 303).
class ZRN_FunctionVipGift : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 303;

    ZRN_FunctionVipGift();
    ~ZRN_FunctionVipGift() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

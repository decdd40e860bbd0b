#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the reputation shop, a page of the shop hub (function type 1207).
class ZRN_FunctionBadgeShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1207;

    ZRN_FunctionBadgeShop();
    ~ZRN_FunctionBadgeShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

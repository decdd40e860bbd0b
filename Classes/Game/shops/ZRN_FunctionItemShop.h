#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the item shop, a page of the shop hub (function type 1202).
class ZRN_FunctionItemShop : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1202;

    ZRN_FunctionItemShop();
    ~ZRN_FunctionItemShop() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

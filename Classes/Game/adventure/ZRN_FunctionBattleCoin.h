#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the gold daily challenge (function type 505).
class ZRN_FunctionBattleCoin : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 505;

    ZRN_FunctionBattleCoin();
    ~ZRN_FunctionBattleCoin() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

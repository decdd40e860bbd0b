#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the world boss (function type 502).
class ZRN_FunctionWorldBoss : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 502;

    ZRN_FunctionWorldBoss();
    ~ZRN_FunctionWorldBoss() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

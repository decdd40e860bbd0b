#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the challenge hall (function type 205).
class ZRN_FunctionWorld : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 205;

    ZRN_FunctionWorld();
    ~ZRN_FunctionWorld() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

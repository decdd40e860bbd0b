#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the compose (function type 201).
class ZRN_FunctionCompose : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 201;

    ZRN_FunctionCompose();
    ~ZRN_FunctionCompose() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

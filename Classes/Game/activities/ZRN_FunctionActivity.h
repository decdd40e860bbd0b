#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the welfare list (function type 302).
class ZRN_FunctionActivity : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 302;

    ZRN_FunctionActivity();
    ~ZRN_FunctionActivity() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

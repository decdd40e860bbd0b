#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the activity centre (function type 307).
class ZRN_FunctionAllActivity : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 307;

    ZRN_FunctionAllActivity();
    ~ZRN_FunctionAllActivity() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

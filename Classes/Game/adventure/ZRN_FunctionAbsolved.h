#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the campaign (function type 103).
class ZRN_FunctionAbsolved : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 103;

    ZRN_FunctionAbsolved();
    ~ZRN_FunctionAbsolved() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

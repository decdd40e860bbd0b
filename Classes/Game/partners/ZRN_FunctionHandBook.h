#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the handbook (function type 404).
class ZRN_FunctionHandBook : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 404;

    ZRN_FunctionHandBook();
    ~ZRN_FunctionHandBook() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

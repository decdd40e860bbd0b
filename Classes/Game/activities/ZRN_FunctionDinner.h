#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the meal-time energy (function type 405).
class ZRN_FunctionDinner : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 405;

    ZRN_FunctionDinner();
    ~ZRN_FunctionDinner() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

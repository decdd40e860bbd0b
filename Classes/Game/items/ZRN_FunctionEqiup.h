/*
 * Declares a controller that supplies its own window, entrance and type number and leaves the rest
 * to its base.
 */
#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the equipment (function type 106).
class ZRN_FunctionEqiup : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 106;

    ZRN_FunctionEqiup();
    ~ZRN_FunctionEqiup() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the trainer road (function type 506).
class ZRN_FunctionTrainerRoad : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 506;

    ZRN_FunctionTrainerRoad();
    ~ZRN_FunctionTrainerRoad() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the open-server fund (function type 311).
class ZRN_FunctionKaifujijin : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 311;

    ZRN_FunctionKaifujijin();
    ~ZRN_FunctionKaifujijin() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

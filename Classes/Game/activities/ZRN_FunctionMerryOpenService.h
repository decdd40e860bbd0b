#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the open-service carnival (function type 319).
class ZRN_FunctionMerryOpenService : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 319;

    ZRN_FunctionMerryOpenService();
    ~ZRN_FunctionMerryOpenService() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the second daily challenge (function type 507).
class ZRN_FunctionDiyuqingbing : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 507;

    ZRN_FunctionDiyuqingbing();
    ~ZRN_FunctionDiyuqingbing() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

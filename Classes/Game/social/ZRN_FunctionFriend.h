#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the friends (function type 105).
class ZRN_FunctionFriend : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 105;

    ZRN_FunctionFriend();
    ~ZRN_FunctionFriend() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

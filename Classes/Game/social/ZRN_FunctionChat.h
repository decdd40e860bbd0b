#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the chat (function type 1901).
class ZRN_FunctionChat : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1901;

    ZRN_FunctionChat();
    ~ZRN_FunctionChat() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};

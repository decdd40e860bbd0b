#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the arena (function type 503).
class ZRN_FunctionPvp : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 503;
    static constexpr int kPvpListRequest = 10801;
    static constexpr int kPvpListReply = 10802;

    ZRN_FunctionPvp();
    ~ZRN_FunctionPvp() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // 10801, empty body; awaits the arena list 10802.
    static void SendPvpList();
};

#pragma once

#include "adventure/ZRN_DailyChallengeFunction.h"

// The controller of the gold daily challenge (function type 505, mode 1 on the wire).
class ZRN_FunctionBattleCoin : public ZRN_DailyChallengeFunction
{
public:
    static constexpr int kFunctionType = 505;
    static constexpr uint8_t kMode = 1;

    ZRN_FunctionBattleCoin();
    ~ZRN_FunctionBattleCoin() override;

    // The main window bound to this controller, or null.
    ZRN_Window* createMainWindow(void* data) override;
    int getFunctionType() const override { return kFunctionType; }

    bool sendBattleCoinInfo() { return sendInfo(); }
    bool sendBattleCoinFight(uint8_t difficulty) { return sendFight(difficulty); }
    void recvBattleCoinInfo(ZRN_MsgBuffer* body) { recvInfo(body); }
    void recvBattleCoinFight(ZRN_MsgBuffer* body) { recvFight(body); }
};

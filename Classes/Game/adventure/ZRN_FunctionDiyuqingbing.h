#pragma once

#include "adventure/ZRN_DailyChallengeFunction.h"

// The controller of the second daily challenge (function type 507, mode 2 on the wire).
class ZRN_FunctionDiyuqingbing : public ZRN_DailyChallengeFunction
{
public:
    static constexpr int kFunctionType = 507;
    static constexpr uint8_t kMode = 2;

    ZRN_FunctionDiyuqingbing();
    ~ZRN_FunctionDiyuqingbing() override;

    // The main window bound to this controller, or null.
    ZRN_Window* createMainWindow(void* data) override;
    int getFunctionType() const override { return kFunctionType; }

    bool sendDiyuqingbingInfo() { return sendInfo(); }
    bool sendDiyuqingbingFight(uint8_t difficulty) { return sendFight(difficulty); }
    void recvDiyuqingbingInfo(ZRN_MsgBuffer* body) { recvInfo(body); }
    void recvDiyuqingbingFight(ZRN_MsgBuffer* body) { recvFight(body); }
};

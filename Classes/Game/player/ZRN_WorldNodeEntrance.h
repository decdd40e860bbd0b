#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// The challenge-hall button of the bottom bar. Its red dot shows whether any challenge of the
// hall waits, and is refreshed on each push that may change that.
//
// Messages (each marks the button dirty): 10805, 11531, 10220, 14110, 14102, 14104, 14106,
// 14108, 12402, 10107, 11502.
class ZRN_WorldNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static constexpr int kChallengeHallType = 205;

    static ZRN_WorldNodeEntrance* create(ZRN_Function* function);

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_WorldNodeEntrance();
};

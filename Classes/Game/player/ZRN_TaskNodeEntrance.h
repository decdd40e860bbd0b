#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionTask;

// The task function's entrance: its red dot shows a claimable daily task or activity box
// (weekly tasks do not light it). Marks itself dirty on every task change push (20108).
class ZRN_TaskNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_TaskNodeEntrance* create(ZRN_FunctionTask* function);

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_TaskNodeEntrance();
};

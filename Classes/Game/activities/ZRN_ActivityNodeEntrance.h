#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionActivity;

// The welfare list's home entrance (function 302): its flag shows while some welfare row can
// be claimed. A claim reply (11921) redraws it.
class ZRN_ActivityNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_ActivityNodeEntrance* create(ZRN_FunctionActivity* function);

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityNodeEntrance();
};

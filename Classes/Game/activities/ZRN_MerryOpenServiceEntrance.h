#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionMerryOpenService;

// The carnival's icon among the home screen's top icons: shown only while the event runs,
// with its red dot while any day has something to claim or buy. Every message it registers
// (20402, 20410, 20413, 20412, 20415) only redraws it.
class ZRN_MerryOpenServiceEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_MerryOpenServiceEntrance* create(ZRN_FunctionMerryOpenService* function);

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_MerryOpenServiceEntrance();
};

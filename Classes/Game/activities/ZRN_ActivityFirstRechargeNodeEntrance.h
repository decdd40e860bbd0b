#pragma once

#include "activities/ZRN_OneTimeGiftEntrance.h"

class ZRN_FunctionFirstRecharge;

// The first-recharge gift's icon on the home screen. The gift's info (19902) and claim
// (19904) only redraw it.
class ZRN_ActivityFirstRechargeNodeEntrance : public ZRN_OneTimeGiftEntrance
{
public:
    // Null when the gift cannot be bound (see ZRN_OneTimeGiftEntrance) or the layout fails.
    static ZRN_ActivityFirstRechargeNodeEntrance* create(ZRN_FunctionFirstRecharge* function);

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityFirstRechargeNodeEntrance();
};

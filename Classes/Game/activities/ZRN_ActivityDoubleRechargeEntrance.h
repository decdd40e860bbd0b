#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The banner of the double recharge: registers no message and is only redrawn.
class ZRN_ActivityDoubleRechargeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityDoubleRechargeEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityDoubleRechargeEntrance() = default;
};

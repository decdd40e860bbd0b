/*
 * Builds the double recharge's banner; a message delivered to it would only mark it for redraw.
 */
#include "activities/ZRN_ActivityDoubleRechargeEntrance.h"

ZRN_ActivityDoubleRechargeEntrance* ZRN_ActivityDoubleRechargeEntrance::create()
{
    return initialised(new ZRN_ActivityDoubleRechargeEntrance());
}

void ZRN_ActivityDoubleRechargeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

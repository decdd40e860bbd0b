/*
 * Registers three message numbers at construction and answers each delivery by marking the banner
 * dirty; number and body are ignored, so the handling is the same for all three.
 */
#include "activities/ZRN_ActivityMammonEntrance.h"

#include "activities/ZRN_FunctionMammon.h"

ZRN_ActivityMammonEntrance::ZRN_ActivityMammonEntrance()
{
    msgRegister(kGoldPush);
    msgRegister(kGoldBonusPush);
    msgRegister(ZRN_FunctionMammon::kDrawReply);
}

ZRN_ActivityMammonEntrance* ZRN_ActivityMammonEntrance::create()
{
    return initialised(new ZRN_ActivityMammonEntrance());
}

void ZRN_ActivityMammonEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

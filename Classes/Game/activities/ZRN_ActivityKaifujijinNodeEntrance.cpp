/*
 * Registers for the purchase and claim replies and marks the banner dirty on either, without
 * looking at the number or the body.
 */
#include "activities/ZRN_ActivityKaifujijinNodeEntrance.h"

#include "activities/ZRN_FunctionKaifujijin.h"

ZRN_ActivityKaifujijinNodeEntrance::ZRN_ActivityKaifujijinNodeEntrance()
{
    msgRegister(ZRN_FunctionKaifujijin::kBuyReply);
    msgRegister(ZRN_FunctionKaifujijin::kClaimReply);
}

ZRN_ActivityKaifujijinNodeEntrance* ZRN_ActivityKaifujijinNodeEntrance::create()
{
    return initialised(new ZRN_ActivityKaifujijinNodeEntrance());
}

void ZRN_ActivityKaifujijinNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

/*
 * Binds the icon to its gift and redraws it on either of the two registered replies, without
 * reading their bodies.
 */
#include "activities/ZRN_ActivityFirstRechargeNodeEntrance.h"

#include "activities/ZRN_FunctionFirstRecharge.h"

ZRN_ActivityFirstRechargeNodeEntrance::ZRN_ActivityFirstRechargeNodeEntrance()
{
    msgRegister(ZRN_FunctionFirstRecharge::kInfoReply);
    msgRegister(ZRN_FunctionFirstRecharge::kClaimReply);
}

ZRN_ActivityFirstRechargeNodeEntrance* ZRN_ActivityFirstRechargeNodeEntrance::create(
    ZRN_FunctionFirstRecharge* function)
{
    auto* entrance = new ZRN_ActivityFirstRechargeNodeEntrance();
    // Binding comes before initialised(); on failure the entrance has not been handed on yet, so
    // it is deleted here.
    if (!entrance->setFunctionInterface(function))
    {
        delete entrance;
        return nullptr;
    }
    return initialised(entrance);
}

void ZRN_ActivityFirstRechargeNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

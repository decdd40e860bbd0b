/*
 * Redraws the meal banner from two sources, the registered server messages and a one-second timer
 * started once the node is initialised.
 */
#include "activities/ZRN_ActivityTfkzNodeEntrance.h"

#include "activities/ZRN_FunctionDinner.h"

ZRN_ActivityTfkzNodeEntrance::ZRN_ActivityTfkzNodeEntrance()
{
    msgRegister(ZRN_FunctionDinner::kTakeReply);
    msgRegister(ZRN_FunctionDinner::kInfoReply);
    msgRegister(kWelfareListReply);
}

ZRN_ActivityTfkzNodeEntrance* ZRN_ActivityTfkzNodeEntrance::create()
{
    return initialised(new ZRN_ActivityTfkzNodeEntrance());
}

void ZRN_ActivityTfkzNodeEntrance::onFinishedInitialize()
{
    ZRN_ActivityNodeEntranceNew::onFinishedInitialize();
    // The timer catches a period that opens or closes between two messages.
    schedule([this](float) { dirtyWindow(); }, 1.0f, "meal_periods");
}

void ZRN_ActivityTfkzNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

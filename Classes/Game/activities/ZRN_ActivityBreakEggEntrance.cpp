/*
 * Redraws the break-egg banner whenever the message registered in its constructor arrives.
 */
#include "activities/ZRN_ActivityBreakEggEntrance.h"

#include "activities/ZRN_FunctionBreakEgg.h"

ZRN_ActivityBreakEggEntrance::ZRN_ActivityBreakEggEntrance()
{
    msgRegister(ZRN_FunctionBreakEgg::kDrawReply);
}

ZRN_ActivityBreakEggEntrance* ZRN_ActivityBreakEggEntrance::create()
{
    return initialised(new ZRN_ActivityBreakEggEntrance());
}

// The number goes unchecked because this class registers only kDrawReply.
void ZRN_ActivityBreakEggEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

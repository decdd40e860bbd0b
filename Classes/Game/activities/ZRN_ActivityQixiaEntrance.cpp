/*
 * Registers for both replies on construction; whichever arrives, the handler ignores its number
 * and body and just asks for a redraw.
 */
#include "activities/ZRN_ActivityQixiaEntrance.h"

#include "activities/ZRN_FunctionQixia.h"

ZRN_ActivityQixiaEntrance::ZRN_ActivityQixiaEntrance()
{
    msgRegister(ZRN_FunctionQixia::kInfoReply);
    msgRegister(ZRN_FunctionQixia::kDrawReply);
}

ZRN_ActivityQixiaEntrance* ZRN_ActivityQixiaEntrance::create()
{
    return initialised(new ZRN_ActivityQixiaEntrance());
}

void ZRN_ActivityQixiaEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

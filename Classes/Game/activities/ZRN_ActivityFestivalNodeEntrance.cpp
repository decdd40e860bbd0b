/*
 * Redraws the banner on two triggers: the registered info reply, and onRefreshData(), which
 * ZRN_ActivityFestival calls after clearing the red-dot flag.
 */
#include "activities/ZRN_ActivityFestivalNodeEntrance.h"

#include "activities/ZRN_FunctionFestival.h"

ZRN_ActivityFestivalNodeEntrance::ZRN_ActivityFestivalNodeEntrance()
{
    msgRegister(ZRN_FunctionFestival::kInfoReply);
}

ZRN_ActivityFestivalNodeEntrance* ZRN_ActivityFestivalNodeEntrance::create()
{
    return initialised(new ZRN_ActivityFestivalNodeEntrance());
}

void ZRN_ActivityFestivalNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

void ZRN_ActivityFestivalNodeEntrance::onRefreshData()
{
    dirtyWindow();
}

/*
 * Creates the banner and turns any delivered message into a redraw request, whatever its content.
 */
#include "activities/ZRN_ActivityMonthCardEntrance.h"

ZRN_ActivityMonthCardEntrance* ZRN_ActivityMonthCardEntrance::create()
{
    return initialised(new ZRN_ActivityMonthCardEntrance());
}

void ZRN_ActivityMonthCardEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

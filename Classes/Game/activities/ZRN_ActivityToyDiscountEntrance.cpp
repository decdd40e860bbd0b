/*
 * Creates the discount banner; its handler asks for a redraw whatever the message.
 */
#include "activities/ZRN_ActivityToyDiscountEntrance.h"

ZRN_ActivityToyDiscountEntrance* ZRN_ActivityToyDiscountEntrance::create()
{
    return initialised(new ZRN_ActivityToyDiscountEntrance());
}

void ZRN_ActivityToyDiscountEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

/*
 * Passes the gift claim reply to the message banner base as the one message of this banner.
 */
#include "activities/ZRN_ActivityOnlineNodeEntrance.h"

#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityOnlineNodeEntrance::ZRN_ActivityOnlineNodeEntrance() : ZRN_ActivityNodeEntranceMsg({ZRN_FunctionGift::kClaimReply}) {}

ZRN_ActivityOnlineNodeEntrance* ZRN_ActivityOnlineNodeEntrance::create()
{
    return initialised(new ZRN_ActivityOnlineNodeEntrance());
}

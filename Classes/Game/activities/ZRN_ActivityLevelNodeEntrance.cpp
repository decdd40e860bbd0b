/*
 * Builds a banner on the shared message-driven base: the constructor only supplies the claim
 * reply's number, and create returns the initialised object.
 */
#include "activities/ZRN_ActivityLevelNodeEntrance.h"

#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityLevelNodeEntrance::ZRN_ActivityLevelNodeEntrance() : ZRN_ActivityNodeEntranceMsg({ZRN_FunctionGift::kClaimReply}) {}

ZRN_ActivityLevelNodeEntrance* ZRN_ActivityLevelNodeEntrance::create()
{
    return initialised(new ZRN_ActivityLevelNodeEntrance());
}

/*
 * Supplies the message-driven banner base with two reply numbers, the draw's and the list's;
 * create only allocates and initialises the object.
 */
#include "activities/ZRN_ActivityLoginNodeEntrance.h"

#include "activities/ZRN_FunctionLoginReward.h"

ZRN_ActivityLoginNodeEntrance::ZRN_ActivityLoginNodeEntrance() : ZRN_ActivityNodeEntranceMsg({ZRN_FunctionLoginReward::kDrawReply, ZRN_FunctionLoginReward::kListReply}) {}

ZRN_ActivityLoginNodeEntrance* ZRN_ActivityLoginNodeEntrance::create()
{
    return initialised(new ZRN_ActivityLoginNodeEntrance());
}

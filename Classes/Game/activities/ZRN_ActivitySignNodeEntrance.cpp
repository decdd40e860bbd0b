/*
 * Hands its base class the calendar and sign replies, the two messages after which the red dot may
 * change.
 */
#include "activities/ZRN_ActivitySignNodeEntrance.h"

#include "activities/ZRN_FunctionSign.h"

ZRN_ActivitySignNodeEntrance::ZRN_ActivitySignNodeEntrance() : ZRN_ActivityNodeEntranceMsg({ZRN_FunctionSign::kListReply, ZRN_FunctionSign::kSignReply}) {}

ZRN_ActivitySignNodeEntrance* ZRN_ActivitySignNodeEntrance::create()
{
    return initialised(new ZRN_ActivitySignNodeEntrance());
}

/*
 * Subscribes a banner to the message numbers it is given and answers each arrival alike, ignoring
 * number and body.
 */
#include "activities/ZRN_ActivityNodeEntranceMsg.h"

ZRN_ActivityNodeEntranceMsg::ZRN_ActivityNodeEntranceMsg(std::initializer_list<int> numbers)
{
    for (int number : numbers)
        msgRegister(number);
}

ZRN_ActivityNodeEntranceMsg::~ZRN_ActivityNodeEntranceMsg() = default;

void ZRN_ActivityNodeEntranceMsg::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

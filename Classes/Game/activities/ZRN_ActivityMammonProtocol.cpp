/*
 * Accepts any message body without reading from it and reports success.
 */
#include "activities/ZRN_ActivityMammonProtocol.h"

ZRN_ActivityMammonProtocol::ZRN_ActivityMammonProtocol() = default;

ZRN_ActivityMammonProtocol::~ZRN_ActivityMammonProtocol() = default;

bool ZRN_ActivityMammonProtocol::readMsgBuffer(ZRN_MsgBuffer&)
{
    return true;
}

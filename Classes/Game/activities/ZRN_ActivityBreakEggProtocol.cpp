/*
 * Accepts a break-egg record without touching the buffer, whose read position therefore stays
 * unchanged.
 */
#include "activities/ZRN_ActivityBreakEggProtocol.h"

ZRN_ActivityBreakEggProtocol::ZRN_ActivityBreakEggProtocol() = default;

ZRN_ActivityBreakEggProtocol::~ZRN_ActivityBreakEggProtocol() = default;

bool ZRN_ActivityBreakEggProtocol::readMsgBuffer(ZRN_MsgBuffer&)
{
    return true;
}

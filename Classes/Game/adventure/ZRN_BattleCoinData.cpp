/*
 * Takes the remaining fights and then the cool-down from the message, in the order they are sent.
 */
#include "adventure/ZRN_BattleCoinData.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_BattleCoinData::ZRN_BattleCoinData() = default;

ZRN_BattleCoinData::~ZRN_BattleCoinData() = default;

bool ZRN_BattleCoinData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    buffer.readU16(m_nTimes);
    buffer.readU32(m_nCoolDown);
    return true;
}

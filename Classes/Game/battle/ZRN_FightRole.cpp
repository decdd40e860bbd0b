/*
 * Fills one side's header from a message buffer; the reads follow the field order of the message,
 * so swapping two would misread both.
 */
#include "battle/ZRN_FightRole.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FightRole::ZRN_FightRole() = default;

ZRN_FightRole::~ZRN_FightRole() = default;

bool ZRN_FightRole::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    buffer.readU64(m_nRoleID);
    buffer.readString(m_strName);
    buffer.readU16(m_nLevel);
    buffer.readU32(m_nFightPower);
    buffer.readU16(m_nInitTp);
    buffer.readU16(m_nMaxTp);
    return true;
}

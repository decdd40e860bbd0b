/*
 * Reads a group member from a server message in wire order and prints it for logs.
 */
#include "arena/ZRN_RaceFighter.h"

#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_RaceFighter* ZRN_RaceFighter::create()
{
    auto* fighter = new ZRN_RaceFighter();
    fighter->autorelease();
    return fighter;
}

bool ZRN_RaceFighter::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // A fresh local, so a failed read empties the name. Each && chain stops at its first failed
    // read, leaving later fields untouched.
    std::string name;
    if (buffer.readU32(m_nRoleId))
        buffer.readString(name);
    m_strRoleName = name;
    if (buffer.readU64(m_nFightPower) && buffer.readU16(m_nRoleLevel) && buffer.readU8(m_nIsMale) &&
        buffer.readU8(m_nTitle))
        buffer.readU32(m_nHead);
    return true;
}

void ZRN_RaceFighter::print(std::ostream& out) const
{
    out << "group member " << m_nRoleId << " " << m_strRoleName << " power " << m_nFightPower;
}

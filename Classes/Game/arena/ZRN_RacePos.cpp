/*
 * Reads a finalist entry from a server message in wire order and prints it for logs.
 */
#include "arena/ZRN_RacePos.h"

#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_RacePos* ZRN_RacePos::create()
{
    auto* entry = new ZRN_RacePos();
    entry->autorelease();
    return entry;
}

bool ZRN_RacePos::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Starts empty, so the stored name is replaced even when its read fails.
    std::string name;
    if (buffer.readU32(m_nRoleId))
        buffer.readString(name);
    m_strRoleName = name;
    if (buffer.readU8(m_nIsMale) && buffer.readU8(m_nTitle) && buffer.readU32(m_nHead))
        buffer.readU8(m_nPos);
    return true;
}

void ZRN_RacePos::print(std::ostream& out) const
{
    // The cast prints the position as a number; a uint8_t would print as a character.
    out << "finalist " << m_nRoleId << " " << m_strRoleName << " at " << int(m_nPos);
}

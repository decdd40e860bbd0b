/*
 * Reads one dungeon's state from a message and writes it out as text; create() gives an
 * autoreleased record, so whoever keeps it must retain it.
 */
#include "adventure/ZRN_Dungeon.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_Dungeon* ZRN_Dungeon::create()
{
    auto* record = new ZRN_Dungeon();
    record->autorelease();
    return record;
}

bool ZRN_Dungeon::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nDungeonId);
    reader.into(m_nLeftTimes);
    reader.into(m_nBestScore);
    reader.into(m_nResetTimes);
    return reader.isComplete();
}

void ZRN_Dungeon::print(std::ostream& out) const
{
    // The casts make the u8 values print as numbers, not characters.
    out << "dungeon " << m_nDungeonId << " left " << m_nLeftTimes << " best " << static_cast<int>(m_nBestScore)
        << " resets " << static_cast<int>(m_nResetTimes) << '\n';
}

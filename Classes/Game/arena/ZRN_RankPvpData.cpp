/*
 * Holds one arena opponent row, filled either from a server message or, for the player's own row,
 * from values passed in by the caller.
 */
#include "arena/ZRN_RankPvpData.h"

#include "framework/net/ZRN_MsgFieldReader.h"

#include <ostream>

ZRN_RankPvpData* ZRN_RankPvpData::create()
{
    auto* row = new ZRN_RankPvpData();
    row->autorelease();
    return row;
}

ZRN_RankPvpData::~ZRN_RankPvpData() = default;

bool ZRN_RankPvpData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    // The reads follow the wire order; moving one shifts every field after it.
    reader.into(m_nRoleID);
    reader.into(m_nIsMale);
    reader.into(m_nRoleLevel);
    reader.into(m_nRoleTitle);
    reader.into(m_strRoleName);
    reader.into(m_nFightPower);
    reader.into(m_nRank);
    reader.into(m_nHead);
    return reader.isComplete();
}

void ZRN_RankPvpData::setOwn(uint32_t roleId, uint8_t male, uint8_t level, uint8_t title, const std::string& name,
                             uint64_t fightPower, uint16_t rank)
{
    m_nRoleID = roleId;
    m_nIsMale = male;
    m_nRoleLevel = level;
    m_nRoleTitle = title;
    m_strRoleName = name;
    m_nFightPower = fightPower;
    m_nRank = rank;
    // The own row has no head id from a message and cannot be challenged.
    m_nHead = 0;
    m_bCanFight = false;
}

void ZRN_RankPvpData::print(std::ostream& out) const
{
    // The cast prints the uint8_t level as a number; a stream would write it as a character.
    out << "arena row: rank " << m_nRank << ", role " << m_nRoleID << ", level " << static_cast<int>(m_nRoleLevel)
        << ", power " << m_nFightPower;
}

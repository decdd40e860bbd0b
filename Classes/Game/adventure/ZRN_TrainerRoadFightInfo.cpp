/*
 * Holds the opponent data of one server message: readMsgBuffer empties the record and refills it
 * field by field, and the getters serve what arrived. The reads must keep the order of the
 * message, since each takes the next bytes of the buffer.
 */
#include "adventure/ZRN_TrainerRoadFightInfo.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_TrainerRoadFightInfo::ZRN_TrainerRoadFightInfo() = default;

ZRN_TrainerRoadFightInfo::~ZRN_TrainerRoadFightInfo() = default;

ZRN_TrainerRoadFightInfo* ZRN_TrainerRoadFightInfo::create()
{
    auto* record = new ZRN_TrainerRoadFightInfo();
    // A caller that needs the record beyond the autorelease pool must hold its own reference.
    record->autorelease();
    return record;
}

void ZRN_TrainerRoadFightInfo::clear()
{
    m_nResult = 0;
    m_nTargetRoleID = 0;
    m_nTargetHead = 0;
    m_strTargetRoleName.clear();
    m_nFightPower = 0;
    m_team.clear();
}

bool ZRN_TrainerRoadFightInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    clear();
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nResult);
    reader.into(m_nTargetRoleID);
    reader.into(m_nTargetHead);
    reader.into(m_strTargetRoleName);
    reader.into(m_nFightPower);
    reader.readList([&] {
        const uint8_t position = reader.u8();
        const uint16_t partner = reader.u16();
        // A pair cut off halfway is not stored, so the team holds whole entries only.
        if (reader.isComplete())
            m_team.emplace(position, partner);
    });
    return reader.isComplete();
}

void ZRN_TrainerRoadFightInfo::print(std::ostream& out) const
{
    // The cast prints the result as a number; a uint8_t would come out as a character.
    out << "opponent result " << static_cast<int>(m_nResult) << " role " << m_nTargetRoleID << " head "
        << m_nTargetHead << " name " << m_strTargetRoleName << " power " << m_nFightPower << " team";
    for (const auto& [position, partner] : m_team)
        out << ' ' << static_cast<int>(position) << ':' << partner;
    out << '\n';
}

uint16_t ZRN_TrainerRoadFightInfo::getFirstRoleID() const
{
    for (const auto& [position, partner] : m_team)
        if (partner != 0)
            return partner;
    return 0;
}

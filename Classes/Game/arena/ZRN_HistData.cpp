/*
 * Reads one arena report from a server message and prints a one-line summary of it.
 */
#include "arena/ZRN_HistData.h"

#include "framework/net/ZRN_MsgFieldReader.h"

#include <ostream>

ZRN_HistData* ZRN_HistData::create()
{
    auto* report = new ZRN_HistData();
    report->autorelease();
    return report;
}

ZRN_HistData::~ZRN_HistData() = default;

bool ZRN_HistData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // The reads follow the message's field order, so swapping two of them would misread both.
    ZRN_MsgFieldReader reader(buffer);
    reader.into(m_nUID);
    reader.into(m_nType);
    reader.into(m_strRoleName);
    reader.into(m_nRoleID);
    reader.into(m_nTime);
    reader.into(m_nArg0);
    reader.into(m_nArg1);
    return reader.isComplete();
}

void ZRN_HistData::print(std::ostream& out) const
{
    // Cast to int because a stream prints a uint8_t as a character.
    out << "arena report " << m_nUID << ": type " << static_cast<int>(m_nType) << ", role " << m_nRoleID;
}

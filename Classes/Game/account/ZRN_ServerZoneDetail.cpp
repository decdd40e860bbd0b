/*
 * Turns one text line of the zone list into a zone record and answers simple questions about it. A
 * private helper cuts the fields off from left to right, and resolvWithString stops at the first
 * one that is missing or malformed, so its result has to be checked before the record is used.
 * isReachable is a separate test, because parsing itself checks neither that the address is filled
 * in nor that the port is in range.
 */
#include "account/ZRN_ServerZoneDetail.h"

#include "account/ZRN_Decimal.h"

namespace
{
// The text from position up to the separator; false when it is missing.
bool takeField(const std::string& line, size_t& position, char separator, std::string& field)
{
    const size_t end = line.find(separator, position);
    if (end == std::string::npos)
        return false;
    field = line.substr(position, end - position);
    position = end + 1;
    return true;
}
} // namespace

ZRN_ServerZoneDetail::ZRN_ServerZoneDetail()
    : m_nStatus(kStatusMaintenance), m_nServerID(1), m_nServerPort(0)
{
}

// The base is built afresh, so whatever engine::Ref keeps for the other object is not carried over
// to the copy.
ZRN_ServerZoneDetail::ZRN_ServerZoneDetail(const ZRN_ServerZoneDetail& other)
    : engine::Ref(), m_nStatus(other.m_nStatus), m_nServerID(other.m_nServerID),
      m_strServerName(other.m_strServerName), m_strServerIp(other.m_strServerIp),
      m_nServerPort(other.m_nServerPort)
{
}

const char* ZRN_ServerZoneDetail::getServerStatusText() const
{
    switch (m_nStatus)
    {
    case kStatusMaintenance:
        return "维护";
    case kStatusNew:
        return "新";
    default:
        return "爆满";
    }
}

bool ZRN_ServerZoneDetail::resolvWithString(const std::string& line)
{
    // Moves past each separator in turn: with "2,East,7,host,8000\n" it goes 0, 2, 7, 9, 14, and
    // the port ends at the line feed at 18.
    size_t position = 0;
    std::string field;
    if (!takeField(line, position, ',', field) || !ZRN_Decimal::parseTrimmed(field, m_nStatus))
        return false;
    if (!takeField(line, position, ',', m_strServerName))
        return false;
    if (!takeField(line, position, ',', field) || !ZRN_Decimal::parseTrimmed(field, m_nServerID))
        return false;
    if (!takeField(line, position, ',', m_strServerIp))
        return false;
    return takeField(line, position, '\n', field) && ZRN_Decimal::parseTrimmed(field, m_nServerPort);
}

bool ZRN_ServerZoneDetail::isReachable() const
{
    return !m_strServerIp.empty() && m_nServerPort >= 1 && m_nServerPort <= 65535;
}

/*
 * Reads one meal period from a server message, prints it for logs and tells whether it is open by
 * the server clock. The record is autoreleased, so whoever keeps it must retain it.
 */
#include "activities/ZRN_DinnerData.h"

#include <ostream>

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"

ZRN_DinnerData* ZRN_DinnerData::create()
{
    auto* data = new ZRN_DinnerData();
    data->autorelease();
    return data;
}

bool ZRN_DinnerData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint8_t type = 0;
    uint32_t start = 0;
    uint32_t end = 0;
    uint8_t energy = 0;
    uint8_t vigour = 0;
    uint8_t energyState = 0;
    uint8_t vigourState = 0;
    // The fields are read in wire order into locals and stored only after the last one succeeds,
    // so a short message cannot leave a half-updated period.
    if (!buffer.readU8(type) || !buffer.readU32(start) || !buffer.readU32(end) || !buffer.readU8(energy) ||
        !buffer.readU8(vigour) || !buffer.readU8(energyState) || !buffer.readU8(vigourState))
        return false;
    m_nType = type;
    m_nStartTime = start;
    m_nEndTime = end;
    m_nEnergy = energy;
    m_nDiscoveryTimes = vigour;
    m_nEnergyReceived = energyState;
    m_nDiscoveryTimesReceived = vigourState;
    return true;
}

void ZRN_DinnerData::print(std::ostream& out) const
{
    // The bytes are cast to int because a stream would print a uint8_t as a character.
    out << "dinner type " << int(m_nType) << " " << m_nStartTime << "-" << m_nEndTime << " energy "
        << int(m_nEnergy) << "/" << int(m_nEnergyReceived) << " vigour " << int(m_nDiscoveryTimes) << "/"
        << int(m_nDiscoveryTimesReceived);
}

bool ZRN_DinnerData::isOpening() const
{
    // Without a live socket there is no server time to compare, so the period counts as closed.
    return ZRN_ClientSocket::isAlive() && isOpeningAt(ZRN_ClientSocket::getInstance()->getServerTime());
}

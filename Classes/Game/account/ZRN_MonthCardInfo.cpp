/*
 * Fills a record of two cards from a server message and prints it as one line. create() returns it
 * autoreleased, so a holder must retain it.
 */
#include "account/ZRN_MonthCardInfo.h"

#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_MonthCardInfo* ZRN_MonthCardInfo::create()
{
    auto* info = new ZRN_MonthCardInfo();
    info->autorelease();
    return info;
}

bool ZRN_MonthCardInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // The && chain fixes the wire order and stops at the first failed read.
    return buffer.readU8(m_nLeftDays25) && buffer.readU8(m_nIsDraw25) && buffer.readU16(m_nCardPrice25) &&
           buffer.readU16(m_nDrawGold1Day25) && buffer.readU8(m_nLeftDays50) && buffer.readU8(m_nIsDraw50) &&
           buffer.readU16(m_nCardPrice50) && buffer.readU16(m_nDrawGold1Day50);
}

void ZRN_MonthCardInfo::print(std::ostream& out) const
{
    // Without the casts the 8-bit fields would print as characters.
    out << "month card 25: " << static_cast<int>(m_nLeftDays25) << " days, drawn " << static_cast<int>(m_nIsDraw25)
        << ", price " << m_nCardPrice25 << ", gold " << m_nDrawGold1Day25 << "; month card 50: "
        << static_cast<int>(m_nLeftDays50) << " days, drawn " << static_cast<int>(m_nIsDraw50) << ", price "
        << m_nCardPrice50 << ", gold " << m_nDrawGold1Day50;
}

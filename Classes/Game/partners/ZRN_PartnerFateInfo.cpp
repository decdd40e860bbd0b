/*
 * Holds one partner's fate points and reads them from a server message.
 */
#include "partners/ZRN_PartnerFateInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_PartnerFateInfo::ZRN_PartnerFateInfo(uint64_t uid, uint32_t value) : m_nUid(uid), m_nFateValue(value)
{
}

ZRN_PartnerFateInfo::~ZRN_PartnerFateInfo() = default;

bool ZRN_PartnerFateInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Eight bytes of uid plus two of value; a shorter buffer leaves the record untouched.
    if (buffer.getRemaining() < 10)
        return false;
    uint16_t value = 0;
    buffer.readU64(m_nUid);
    buffer.readU16(value);
    m_nFateValue = value;
    return true;
}

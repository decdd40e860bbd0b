/*
 * Reads one reward's fields in wire order and reports whether the record was complete.
 */
#include "items/ZRN_RewardEquip.h"

#include "framework/net/ZRN_MsgFieldReader.h"

bool ZRN_RewardEquip::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    m_nTypeId = reader.u16();
    m_nCount = reader.u16();
    m_nLevel = reader.u8();
    m_nRank = reader.u8();
    return reader.isComplete();
}

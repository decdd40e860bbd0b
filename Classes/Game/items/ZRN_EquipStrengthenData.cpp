/*
 * Reads one piece's outcome field by field in message order; swapping two reads would misplace
 * their values.
 */
#include "items/ZRN_EquipStrengthenData.h"

#include "framework/net/ZRN_MsgFieldReader.h"

bool ZRN_EquipStrengthenData::readMsgBuffer(ZRN_MsgFieldReader& reader)
{
    reader.into(m_nResult);
    reader.into(m_nEquipUid);
    reader.into(m_nStartLv);
    reader.into(m_nNowLv);
    reader.into(m_nCostCoin);
    reader.into(m_nCritLv);
    return reader.isComplete();
}

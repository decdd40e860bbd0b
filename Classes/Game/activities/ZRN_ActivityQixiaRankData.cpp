/*
 * Reads one ranking row; the order of the calls is the wire format, and success is asked once at
 * the end for the whole row.
 */
#include "activities/ZRN_ActivityQixiaRankData.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

bool ZRN_ActivityQixiaRankData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    uint8_t male = 1;
    ZRN_MsgFieldReader in(buffer);
    in.into(m_nRoleID);
    in.into(male);
    in.into(m_nTitle);
    in.into(m_nHead);
    in.into(m_nLevel);
    in.into(m_strRoleName);
    in.into(m_nTotalScore);
    in.into(m_nRank);
    m_bIsMale = male != 0;
    return in.isComplete();
}

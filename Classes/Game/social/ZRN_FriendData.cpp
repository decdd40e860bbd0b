/*
 * Fills one friend record from a server message in fixed field order, and offers an autoreleased
 * factory and a one-line text dump.
 */
#include "social/ZRN_FriendData.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_FriendData* ZRN_FriendData::create()
{
    auto* data = new ZRN_FriendData();
    data->autorelease();
    return data;
}

ZRN_FriendData::~ZRN_FriendData() = default;

bool ZRN_FriendData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader in(buffer);
    in.into(m_nRoleID);
    in.into(m_nSex);
    in.into(m_nLevel);
    in.into(m_nTitle);
    in.into(m_strRoleName);
    in.into(m_nPower);
    in.into(m_nLogoutTime);
    // A string has no fixed width on the wire, so it is read and dropped, not skipped by a byte
    // count, to land exactly on the head field.
    std::string unused;
    in.into(unused);
    in.into(m_nHead);
    in.skip(4);
    in.into(m_nGuardPartnerTid);
    in.into(m_nGuardPartnerRank);
    in.into(m_nDrawEnergy);
    in.into(m_nGivenEnergy);
    in.into(m_nSendTime);
    in.skip(16);
    uint8_t challenged = 0;
    // Any non-zero byte means true; if the message ends before this byte, the flag keeps its
    // earlier value.
    if (in.into(challenged))
        m_bChanllenged = challenged != 0;
    return in.isComplete();
}

void ZRN_FriendData::print(std::ostream& out) const
{
    out << "friend " << m_nRoleID << " " << m_strRoleName << " lv " << unsigned(m_nLevel) << " power " << m_nPower
        << " logout " << m_nLogoutTime << " draw " << unsigned(m_nDrawEnergy) << " give " << unsigned(m_nGivenEnergy)
        << " challenged " << m_bChanllenged;
}

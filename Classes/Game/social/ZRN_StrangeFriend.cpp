/*
 * Reads one player's record field by field in wire order, then checks once at the end whether the
 * message held all of it.
 */
#include "social/ZRN_StrangeFriend.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_StrangeFriend* ZRN_StrangeFriend::create()
{
    auto* data = new ZRN_StrangeFriend();
    data->autorelease();
    return data;
}

ZRN_StrangeFriend::~ZRN_StrangeFriend() = default;

bool ZRN_StrangeFriend::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader in(buffer);
    in.into(m_nRoleID);
    in.into(m_nSex);
    in.into(m_nLevel);
    in.into(m_nTitle);
    in.into(m_strRoleName);
    in.into(m_nPower);
    in.into(m_nLogoutTime);
    // This string is not kept, but it must be read so that the head and add state come from their
    // own bytes.
    std::string unused;
    in.into(unused);
    in.into(m_nHead);
    in.into(m_nAddStatus);
    return in.isComplete();
}

void ZRN_StrangeFriend::print(std::ostream& out) const
{
    out << "stranger " << m_nRoleID << " " << m_strRoleName << " lv " << unsigned(m_nLevel) << " power " << m_nPower
        << " add " << unsigned(m_nAddStatus);
}

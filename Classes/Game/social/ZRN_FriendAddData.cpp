/*
 * Decodes one friend request from a server message and prints a summary of it.
 */
#include "social/ZRN_FriendAddData.h"

#include <ostream>

#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_FriendAddData* ZRN_FriendAddData::create()
{
    auto* data = new ZRN_FriendAddData();
    data->autorelease();
    return data;
}

ZRN_FriendAddData::~ZRN_FriendAddData() = default;

bool ZRN_FriendAddData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader in(buffer);
    // The reads follow the order and widths of the message; swapping two would misread the fields.
    // Failure is checked once, at the end.
    in.into(m_nRoleID);
    in.into(m_nTimeStamp);
    in.into(m_nSex);
    in.into(m_nLevel);
    in.into(m_nTitle);
    in.into(m_strRoleName);
    in.into(m_nPower);
    in.into(m_nHead);
    return in.isComplete();
}

void ZRN_FriendAddData::print(std::ostream& out) const
{
    // Without the cast a uint8_t prints as a character, level 65 as "A".
    out << "friend request " << m_nRoleID << " " << m_strRoleName << " lv " << unsigned(m_nLevel) << " power "
        << m_nPower << " at " << m_nTimeStamp;
}

#include "player/ZRN_RoleData.h"

ZRN_RoleData::ZRN_RoleData()
    : m_nRoleID(0)
    , m_nLevel(0)
{
}

ZRN_RoleData::~ZRN_RoleData() = default;

void ZRN_RoleData::onMsgDeliver(int, ZRN_MsgBuffer*)
{
}

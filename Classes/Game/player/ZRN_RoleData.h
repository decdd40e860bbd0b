#ifndef ZRN_PLAYER_ZRN_ROLEDATA_H
#define ZRN_PLAYER_ZRN_ROLEDATA_H

#include "framework/ZRN_MsgDeliver.h"
#include "framework/ZRN_Singleton.h"

#include <cstdint>
#include <string>

// The signed-in player's role, as the server last described it. Reached through
// ZRN_Singleton<ZRN_RoleData>; destroyed with the player's stores at logout. Main thread only.
class ZRN_RoleData : public ZRN_MsgDeliver
{
public:
    ZRN_RoleData();
    ~ZRN_RoleData() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual uint32_t getRoleID() const { return m_nRoleID; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual void setRoleName(const std::string& name) { m_strRoleName = name; }
    virtual uint16_t getLevel() const { return m_nLevel; }

private:
    uint32_t m_nRoleID;
    std::string m_strRoleName;
    uint16_t m_nLevel;
};

#endif

#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One side's header in a battle record: who fights, and the team points its gauge starts
// from and fills to.
class ZRN_FightRole : public ZRN_ServerData
{
public:
    ZRN_FightRole();
    ~ZRN_FightRole() override;

    // u64 role id, string name, u16 level, u32 fight power, u16 initial and u16 maximum
    // team points.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;

    virtual uint64_t getRoleID() const { return m_nRoleID; }
    virtual void setRoleID(uint64_t id) { m_nRoleID = id; }
    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual void setLevel(uint16_t level) { m_nLevel = level; }
    virtual uint32_t getFightPower() const { return m_nFightPower; }
    virtual void setFightPower(uint32_t power) { m_nFightPower = power; }
    virtual uint16_t getInitTp() const { return m_nInitTp; }
    virtual uint16_t getMaxTp() const { return m_nMaxTp; }

private:
    uint64_t m_nRoleID = 0;
    std::string m_strName;
    uint16_t m_nLevel = 0;
    uint32_t m_nFightPower = 0;
    uint16_t m_nInitTp = 0;
    uint16_t m_nMaxTp = 0;
};

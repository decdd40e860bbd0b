#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// A member of a tournament group.
//   u32 role id, str name, u64 fighting power, u16 level, u8 male, u8 title, u32 head
class ZRN_RaceFighter : public ZRN_ServerData
{
public:
    static ZRN_RaceFighter* create();

    // Always true: a short message leaves the remaining fields at their defaults.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getRoleId() const { return m_nRoleId; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual uint64_t getFightPower() const { return m_nFightPower; }
    virtual uint16_t getRoleLevel() const { return m_nRoleLevel; }
    virtual uint8_t getIsMale() const { return m_nIsMale; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual uint32_t getHead() const { return m_nHead; }

protected:
    ZRN_RaceFighter() = default;

private:
    uint32_t m_nRoleId = 0;
    std::string m_strRoleName;
    uint64_t m_nFightPower = 0;
    uint16_t m_nRoleLevel = 0;
    uint8_t m_nIsMale = 0;
    uint8_t m_nTitle = 0;
    uint32_t m_nHead = 0;
};

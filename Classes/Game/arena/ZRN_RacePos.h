#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// A finalist entry of the tournament: who reached a bracket position (1 to 8 the group
// winners, 9 to 12 the quarter-final winners, 13 and 14 the semi-final winners, 15 the
// champion).
//   u32 role id, str name, u8 male, u8 title, u32 head, u8 position
class ZRN_RacePos : public ZRN_ServerData
{
public:
    static ZRN_RacePos* create();

    // Always true: a short message leaves the remaining fields at their defaults.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getRoleId() const { return m_nRoleId; }
    virtual const std::string& getRoleName() const { return m_strRoleName; }
    virtual uint8_t getIsMale() const { return m_nIsMale; }
    virtual uint8_t getTitle() const { return m_nTitle; }
    virtual uint32_t getHead() const { return m_nHead; }
    virtual uint8_t getPos() const { return m_nPos; }

protected:
    ZRN_RacePos() = default;

private:
    uint32_t m_nRoleId = 0;
    std::string m_strRoleName;
    uint8_t m_nIsMale = 0;
    uint8_t m_nTitle = 0;
    uint32_t m_nHead = 0;
    uint8_t m_nPos = 0;
};

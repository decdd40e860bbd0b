#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One row of the arena's opponent list.
//   u32 role id, u8 male flag, u8 role level, u8 role title, str role name, u64 fight power,
//   u16 rank, u32 head
// The can-fight flag is the client's own, set after reading.
class ZRN_RankPvpData : public ZRN_ServerData
{
public:
    // Autoreleased and empty.
    static ZRN_RankPvpData* create();
    ~ZRN_RankPvpData() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    uint32_t getRoleID() const { return m_nRoleID; }
    uint8_t getIsMale() const { return m_nIsMale; }
    uint8_t getRoleLevel() const { return m_nRoleLevel; }
    uint8_t getRoleTitle() const { return m_nRoleTitle; }
    const std::string& getRoleName() const { return m_strRoleName; }
    uint64_t getRoleFightPower() const { return m_nFightPower; }
    uint16_t getRoleRank() const { return m_nRank; }
    uint32_t getHead() const { return m_nHead; }
    bool getCanFight() const { return m_bCanFight; }
    void setCanFight(bool canFight) { m_bCanFight = canFight; }

    // The player's own row, filled by the list reader.
    void setOwn(uint32_t roleId, uint8_t male, uint8_t level, uint8_t title, const std::string& name,
                uint64_t fightPower, uint16_t rank);

private:
    ZRN_RankPvpData() = default;

    uint32_t m_nRoleID = 0;
    uint8_t m_nIsMale = 0;
    uint8_t m_nRoleLevel = 0;
    uint8_t m_nRoleTitle = 0;
    std::string m_strRoleName;
    uint64_t m_nFightPower = 0;
    uint16_t m_nRank = 0;
    uint32_t m_nHead = 0;
    bool m_bCanFight = false;
};

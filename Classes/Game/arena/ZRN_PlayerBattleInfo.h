#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/ZRN_ServerData.h"

// One player's damage on the world boss.
//   full form:      str name, u16 level, u32 head, u8 male, u8 title, u64 damage
//   broadcast form: str name, u64 damage
class ZRN_PlayerBattleInfo : public ZRN_ServerData
{
public:
    static ZRN_PlayerBattleInfo* create();
    ~ZRN_PlayerBattleInfo() override;

    // The full form; false when the body ends before the damage.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // The broadcast form; false when the body ends before the damage.
    bool readBroadcastDamage(ZRN_MsgBuffer& buffer);
    void print(std::ostream& out) const override;

    virtual const std::string& getName() const { return m_strName; }
    virtual void setName(const std::string& name) { m_strName = name; }
    virtual uint16_t getRoleLv() const { return m_nRoleLv; }
    virtual void setRoleLv(uint16_t level) { m_nRoleLv = level; }
    virtual uint32_t getRoleHead() const { return m_nRoleHead; }
    virtual void setRoleHead(uint32_t head) { m_nRoleHead = head; }
    virtual bool getIsMale() const { return m_bIsMale; }
    virtual void setIsMale(bool male) { m_bIsMale = male; }
    virtual uint8_t getRoleTitle() const { return m_nRoleTitle; }
    virtual void setRoleTitle(uint8_t title) { m_nRoleTitle = title; }
    virtual uint64_t getDamageValue() const { return m_nDamageValue; }
    virtual void setDamageValue(uint64_t damage) { m_nDamageValue = damage; }

protected:
    ZRN_PlayerBattleInfo() = default;

private:
    // An empty name on the wire reads as empty.
    void readName(ZRN_MsgBuffer& buffer);

    std::string m_strName;
    uint16_t m_nRoleLv = 0;
    uint32_t m_nRoleHead = 0;
    bool m_bIsMale = false;
    uint8_t m_nRoleTitle = 0;
    uint64_t m_nDamageValue = 0;
};

#pragma once

#include <cstdint>
#include <iosfwd>

#include "framework/tables/ZRN_ServerData.h"

// One fighter of a battle record with its starting values. The position's sign gives the
// side: 1..6 attackers; -1..-6, -11..-16, -21..-26 the defenders of waves 1, 2 and 3.
class ZRN_BattleActor : public ZRN_ServerData
{
public:
    static constexpr uint8_t kKindBoss = 2;

    ZRN_BattleActor();
    ~ZRN_BattleActor() override;

    // 35 bytes: u64 id, u16 type id, s8 position, u64 hp, u64 max hp, u32 sp, u8 rank,
    // u16 level, u8 kind. False when the bytes end first.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    // key=value pairs, each followed by a tab.
    void print(std::ostream& out) const override;

    virtual uint64_t getPetId() const { return m_nPetId; }
    virtual uint16_t getPetTypeId() const { return m_nPetTypeId; }
    virtual int8_t getPetPos() const { return m_nPetPos; }
    virtual uint64_t getPetHp() const { return m_nPetHp; }
    virtual uint64_t getPetMaxHp() const { return m_nPetHpMax; }
    virtual uint32_t getPetSp() const { return m_nPetSp; }
    virtual uint8_t getPetRank() const { return m_nPetRank; }
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual bool getDead() const { return m_bDead; }
    virtual void setDead(bool dead) { m_bDead = dead; }
    uint8_t getKind() const { return m_nKind; }

    // The player's own role card: a type id below 10000 and a multiple of 10.
    bool getIsRole() const;

    // The text form of the debug replay: id, type id, position, hp, max hp, sp and rank, one
    // decimal number per line. load is false when a value is missing or out of range.
    void save(std::ostream& out) const;
    bool load(std::istream& in);

private:
    uint64_t m_nPetId = 0;
    uint16_t m_nPetTypeId = 0;
    int8_t m_nPetPos = 0;
    uint64_t m_nPetHp = 0;
    uint64_t m_nPetHpMax = 0;
    uint32_t m_nPetSp = 0;
    uint8_t m_nPetRank = 0;
    uint16_t m_nLevel = 0;
    uint8_t m_nKind = 1;
    bool m_bDead = false;
};

#pragma once

#include <cstdint>

#include "adventure/ZRN_Dungeon.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

// The player's state of one chapter: chest claims and the dungeons reached.
//   chapter detail: u8 chest bits; u16 n; n dungeon records; u32 dungeon count
class ZRN_BattleChpterInfo : public ZRN_ServerData
{
public:
    static constexpr int kChests = 3;

    static ZRN_BattleChpterInfo* create();

    // The chapter detail: chest bits, the dungeons (replacing those held), the dungeon count;
    // then the record is no longer stale.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual uint32_t getChapterID() const { return m_nChapterId; }
    virtual void setChapterID(uint32_t id) { m_nChapterId = id; }
    virtual uint32_t getDungeonCount() const { return m_nDungeonCount; }
    virtual void setDungeonCount(uint32_t count) { m_nDungeonCount = count; }
    // Bit 1 << i: chest i claimed.
    virtual uint8_t getbPerfectRewarded() const { return m_nChestBits; }
    virtual void setbPerfectRewarded(uint8_t bits) { m_nChestBits = bits; }
    virtual int getRequestVipLevel() const { return m_nRequestVipLevel; }
    virtual void setRequestVipLevel(int vip) { m_nRequestVipLevel = vip; }

    bool isStale() const { return m_bStale; }
    void setStale(bool stale) { m_bStale = stale; }
    engine::RefVector<ZRN_Dungeon>& getDungeons() { return m_vDungeons; }
    const engine::RefVector<ZRN_Dungeon>& getDungeons() const { return m_vDungeons; }

    ZRN_Dungeon* queryDungeon(uint32_t id) const;
    // The sum of the dungeons' best scores.
    int getBattleStar() const;
    int getBattleMaxStar() const { return static_cast<int>(m_nDungeonCount * 3); }
    // A chest of the chapter's configuration whose threshold the stars reach and that is not
    // claimed.
    bool getCanGetReward() const;
    // Bit of chest index 0..2.
    static uint8_t chestBit(int index) { return static_cast<uint8_t>(1u << index); }

private:
    uint32_t m_nChapterId = 0;
    uint32_t m_nDungeonCount = 0;
    uint8_t m_nChestBits = 0;
    int m_nRequestVipLevel = -1;
    bool m_bStale = false;
    engine::RefVector<ZRN_Dungeon> m_vDungeons;
};

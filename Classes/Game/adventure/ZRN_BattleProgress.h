#pragma once

#include <cstdint>

#include "adventure/ZRN_BattleChpterInfo.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

// The player's progress in one mode, with the chapter records met so far (never removed).
//   progress record: u32 current dungeon id, u32 current chapter id, u32 dungeon count,
//   u8 all passed
class ZRN_BattleProgress : public ZRN_ServerData
{
public:
    static ZRN_BattleProgress* create();

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    virtual bool getAllPassed() const { return m_bAllPassed; }
    virtual void setAllPassed(bool passed) { m_bAllPassed = passed; }
    // 1 normal, 2 difficult.
    virtual uint8_t getType() const { return m_nType; }
    virtual void setType(uint8_t type) { m_nType = type; }
    // The furthest dungeon the player may fight.
    virtual uint32_t getDungeonID() const { return m_nDungeonId; }
    virtual void setDungeonID(uint32_t id) { m_nDungeonId = id; }
    virtual uint32_t getChapterID() const { return m_nChapterId; }
    virtual void setChapterID(uint32_t id) { m_nChapterId = id; }
    virtual uint32_t getDungeonCount() const { return m_nDungeonCount; }

    // Current dungeon, chapter and count to 0, every chapter record stale.
    void reset();
    // Creates the record (with this progress's dungeon count) when missing; never null.
    ZRN_BattleChpterInfo* queryBattleChapterInfoByChapterID(uint32_t id);
    bool haveRewaredUnGet() const;
    const engine::RefVector<ZRN_BattleChpterInfo>& getChapters() const { return m_vChapters; }

private:
    uint8_t m_nType = 0;
    bool m_bAllPassed = false;
    uint32_t m_nDungeonId = 0;
    uint32_t m_nChapterId = 0;
    uint32_t m_nDungeonCount = 0;
    engine::RefVector<ZRN_BattleChpterInfo> m_vChapters;
};

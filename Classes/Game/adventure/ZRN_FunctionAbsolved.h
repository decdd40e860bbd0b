#pragma once

#include <cstdint>
#include <vector>

#include "adventure/ZRN_BattleProgress.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "framework/functions/ZRN_Function.h"

// The controller of the campaign (function type 103). It keeps the client's copy of the
// player's progress in both modes, sends the campaign's requests and remembers the chapter
// lists' offsets and mode between visits. It registers its replies when built, so it reads
// each one before any campaign window does.
//
//   10201 ->                          10202 u16 n, n x (u8 mode, progress record), u16 m, m x u32
//   10203 u8 mode, u32 chapter ->     10204 u8 mode, u32 chapter, chapter detail
//   10206 u8 mode, u32 dungeon ->     10207 fight reply (read by the chapter window)
//   10208 u32 chapter, u8 stars ->    10209 u8 result (read by the chapter window)
//   10214 u32 dungeon, u16 count ->   10215 u8 status; 1: u8 rounds done, sweep result
//   10221 u32 dungeon ->              10222 u8 result; 1: u32 dungeon, u16 left, u8 resets
//   10223 ->                          10224 u16 n, n x u16 gold
//
// Numbering: chapter id = mode * 100 + chapter number; dungeon id = mode * 100000 + chapter
// number * 100 + dungeon number.
class ZRN_FunctionAbsolved : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 103;
    static constexpr int kProgressRequest = 10201;
    static constexpr int kProgressReply = 10202;
    static constexpr int kChapterRequest = 10203;
    static constexpr int kChapterReply = 10204;
    static constexpr int kFightRequest = 10206;
    static constexpr int kFightReply = 10207;
    static constexpr int kChestRequest = 10208;
    static constexpr int kChestReply = 10209;
    static constexpr int kSweepRequest = 10214;
    static constexpr int kSweepReply = 10215;
    static constexpr int kResetRequest = 10221;
    static constexpr int kResetReply = 10222;
    static constexpr int kResetCostRequest = 10223;
    static constexpr int kResetCostReply = 10224;
    // A saved list offset that is not set.
    static constexpr float kUnsetOffset = -100.f;

    ZRN_FunctionAbsolved();
    ~ZRN_FunctionAbsolved() override;

    // Null before the function manager has built its controllers.
    static ZRN_FunctionAbsolved* getInstance() { return s_pInstance; }

    int getFunctionType() const override { return kFunctionType; }
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    void onLoading() override;
    void onDayPassed() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual ZRN_Window* createChapterLayer(void*) { return nullptr; }
    virtual engine::Vec2 getNormalOffset() const { return m_normalOffset; }
    virtual void setNormalOffset(const engine::Vec2& offset) { m_normalOffset = offset; }
    virtual engine::Vec2 getHardOffset() const { return m_hardOffset; }
    virtual void setHardOffset(const engine::Vec2& offset) { m_hardOffset = offset; }
    // 0: the normal list; any other value the difficult list.
    virtual int getDefaultType() const { return m_nDefaultType; }
    virtual void setDefaultType(int type) { m_nDefaultType = type; }

    bool SendBattleProgress();
    bool send_dungeon_reset_cost();
    bool SendBattleInfo(uint8_t mode, uint32_t chapterId);
    bool SendBattleChanllenge(uint8_t mode, uint32_t dungeonId);
    bool SendBattlePerfectReward(uint32_t chapterId, int8_t chestStars);
    bool SendBattleDungeonRaids(uint32_t dungeonId, uint16_t count);
    bool send_dungeon_reset(uint32_t dungeonId);

    // Null when the server sent none for the mode.
    ZRN_BattleProgress* getBattleProgress(uint8_t mode) const;
    // Creates the chapter record when missing; never creates a dungeon record.
    ZRN_Dungeon* queryDungeonByID(uint32_t dungeonId) const;
    // -1 outside the table.
    int getDungeonResetTimesByIndex(int index) const;
    // That progress record's claimable chests, or (outside the list) any record's.
    bool haveRewardUnGet(int8_t index) const;
    bool isPerfectPassChapterID(uint32_t id) const;
    void addPerfectChapterID(uint32_t id);
    const engine::RefVector<ZRN_BattleProgress>& getProgressList() const { return m_vProgress; }
    const std::vector<uint32_t>& getPerfectPassChapters() const { return m_vPerfectPass; }
    const std::vector<uint16_t>& getResetCosts() const { return m_vResetCosts; }
    uint32_t getLastSweepDungeon() const { return m_nLastSweepDungeon; }

    static uint16_t getChapterIDByDungeonId(uint32_t id);
    static int getTypeByChapterID(uint16_t id);

private:
    void recvBattleProgress(ZRN_MsgBuffer& body);
    void recvBattleInfo(ZRN_MsgBuffer& body);
    void recvDungeonRaids(ZRN_MsgBuffer& body);
    void recvDungeonReset(ZRN_MsgBuffer& body);
    void recvResetCost(ZRN_MsgBuffer& body);

    static inline ZRN_FunctionAbsolved* s_pInstance = nullptr;

    engine::RefVector<ZRN_BattleProgress> m_vProgress;
    std::vector<uint32_t> m_vPerfectPass;
    std::vector<uint16_t> m_vResetCosts;
    uint32_t m_nLastSweepDungeon = 0;
    engine::Vec2 m_normalOffset{kUnsetOffset, 0.f};
    engine::Vec2 m_hardOffset{kUnsetOffset, 0.f};
    int m_nDefaultType = 0;
};

#ifndef ZRN_TESTS_GAME_SERVER_CAMPAIGNMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_CAMPAIGNMESSAGES_H

#include "GameFrame.h"
#include "Purse.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

// One dungeon of the client's chapter files, as far as the server needs it.
struct SampleDungeon
{
    uint32_t id = 0;
    uint16_t costEnergy = 0;
    uint16_t maxTimes = 0;
    uint16_t level = 0;
    uint32_t exp = 0;
    uint32_t coin = 0;
    std::vector<uint16_t> monsters;
    std::vector<uint16_t> drops;
    // "sign": a boss dungeon, whose first monster is a boss and whose fight opens with a story.
    bool boss = false;
};

// One chapter: its dungeons in file order and the star thresholds of its chests.
struct SampleChapter
{
    uint32_t id = 0;
    std::vector<uint16_t> chestStars;
    std::vector<SampleDungeon> dungeons;
};

// The player's state of one dungeon.
struct DungeonProgress
{
    uint16_t leftTimes = 0;
    uint8_t bestScore = 0;
    uint8_t resetTimes = 0;
};

// The campaign of one player as the stand-in game server keeps it: per mode the current
// chapter and dungeon, per chapter the chest claims and the dungeons fought, and the energy
// the fights spent. Fights play the player's formation against the dungeon's monsters with the
// battle-record generator; a win gives 1 to 3 stars by the teams' power and moves the progress
// on. Thread-safe: the server thread answers from it while a test reads it.
//
//   10201 -> 10202  u16 n, n x (u8 mode, u32 dungeon, u32 chapter, u32 count, u8 all passed),
//                   u16 0 (no perfect-pass chapters)
//   10203 (u8 mode, u32 chapter) -> 10204 (u8 mode, u32 chapter, u8 chest bits, u16 n,
//                   n x (u32 id, u16 left, u8 best, u8 resets), u32 dungeon count)
//   10206 (u8 mode, u32 dungeon) -> won: the 10114 energy and 10109 coin pushes; 10207 u8 result (1 fought, 2 no attempts left, 3 energy,
//                   4 level, 5 beyond the current dungeon); 1: u16 1, record, u16 1, rewards,
//                   u8 stars, u16 0
//   10208 (u32 chapter, u8 stars) -> 10209 u8 result (1 claimed, 2 claimed before, 3 stars short)
//   10214 (u32 dungeon, u16 count) -> 10114 energy push, 10215 u8 status (1 swept, 2 energy,
//                   3 no attempts left, 4 not three stars, 5 not reached, 6 level, 7 VIP);
//                   1: u8 rounds, u16 rounds, round reward blocks, u16 n, n bonus lists
//   10221 (u32 dungeon) -> 10222 u8 result (1 reset, 2 no resets left, 3 attempts left,
//                   4 never won, 6 gold short); 1: u32 dungeon, u16 left, u8 resets left
//   10223 -> 10224  u16 n, n x u16 gold
class SampleCampaign
{
public:
    static constexpr uint16_t kProgress = 10201;
    static constexpr uint16_t kProgressReply = 10202;
    static constexpr uint16_t kChapter = 10203;
    static constexpr uint16_t kChapterReply = 10204;
    static constexpr uint16_t kFight = 10206;
    static constexpr uint16_t kFightReply = 10207;
    static constexpr uint16_t kChest = 10208;
    static constexpr uint16_t kChestReply = 10209;
    static constexpr uint16_t kResetCost = 10223;
    static constexpr uint16_t kResetCostReply = 10224;
    static constexpr uint16_t kSweep = 10214;
    static constexpr uint16_t kSweepReply = 10215;
    static constexpr uint16_t kReset = 10221;
    static constexpr uint16_t kResetReply = 10222;
    static constexpr uint16_t kEnergyPush = 10114;
    // The gold of the first, second, ... reset of a dungeon in a day; later resets cost the last.
    static const std::vector<uint16_t>& resetPrices();

    // The chapters of "config/chapter/chapter_group.xml" below the directory and their files.
    static std::vector<SampleChapter> readChapters(const std::string& configDir);

    // The player at the first dungeon of each mode's first chapter, past the dungeons the
    // player has cleared. Energy, gold, coins and experience are the purse's (a purse of the
    // player's own when none is given).
    SampleCampaign(std::vector<SampleChapter> chapters, SamplePlayer player, std::shared_ptr<Purse> purse = nullptr);

    GameFrame progress() const;
    GameFrame chapter(const GameFrame& request) const;
    std::vector<GameFrame> fight(const GameFrame& request);
    GameFrame chest(const GameFrame& request);
    static GameFrame resetCosts();
    // The energy push and the sweep reply; rounds bounded by the request, the attempts left
    // and the energy. Each round gives the dungeon's coins and experience and, every other
    // round, one of the dungeon's drops; every fifth round adds a bonus list.
    std::vector<GameFrame> sweep(const GameFrame& request);
    // The gold pushes of a paid reset go into `pushes` when given.
    GameFrame reset(const GameFrame& request, std::vector<GameFrame>* pushes = nullptr);

    uint32_t currentDungeon(uint8_t mode) const;
    uint32_t currentChapter(uint8_t mode) const;
    // Null when the dungeon was never won.
    std::unique_ptr<DungeonProgress> dungeon(uint32_t id) const;
    uint8_t chestBits(uint32_t chapter) const;
    const std::shared_ptr<Purse>& purse() const { return m_purse; }
    // What the campaign's fights, sweeps and resets spent and gained so far.
    uint32_t energySpent() const;
    uint32_t coinGained() const;
    uint32_t expGained() const;
    uint32_t goldSpent() const;
    uint32_t fights() const;

    // Answers 10201, 10203, 10206, 10208, 10214, 10221 and 10223 from the campaign the function
    // gives.
    static void answer(GameServer& server, const std::function<std::shared_ptr<SampleCampaign>()>& campaign);

private:
    struct Mode
    {
        uint32_t dungeon = 0;
        uint32_t chapter = 0;
        bool allPassed = false;
    };
    const SampleChapter* findChapter(uint32_t id) const;
    void advance(Mode& mode, const SampleChapter& chapter, uint32_t won);
    const SampleDungeon* findDungeon(uint32_t id) const;
    GameFrame energyPush() const;

    mutable std::mutex m_mutex;
    std::vector<SampleChapter> m_chapters;
    SamplePlayer m_player;
    std::shared_ptr<Purse> m_purse;
    std::map<uint8_t, Mode> m_modes;
    std::map<uint32_t, DungeonProgress> m_dungeons;
    std::map<uint32_t, uint8_t> m_chests;
    uint32_t m_energySpent = 0;
    uint32_t m_coinGained = 0;
    uint32_t m_expGained = 0;
    uint32_t m_goldSpent = 0;
    uint32_t m_fights = 0;
    uint32_t m_sweeps = 0;
};
} // namespace zrntest

#endif

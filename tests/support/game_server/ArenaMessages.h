#ifndef ZRN_TESTS_GAME_SERVER_ARENAMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ARENAMESSAGES_H

#include "BattleRecord.h"
#include "GameFrame.h"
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
class Purse;

// The arena of one zone as the stand-in game server keeps it: a ladder of generated players
// with their own teams (rank 1 the strongest), which each signed-in account joins at the
// bottom when it first asks. A fight plays the challenger's formation against the defender's
// team with the battle-record generator; a won challenge against a better rank swaps the two
// ranks. Both sides keep a report of the fight, which can be replayed. Challenges and resets
// a day follow the data configure's "pvplimit" and the VIP table's "arena_buy_max", and start
// again when the clock passes into a new day. Thread-safe.
//
//   10801 ->  10802 u16 own rank, u16 n, n x (u32 role id, u8 male, u8 level, u8 title,
//             str name, u64 power, u16 rank, u32 head): the top three and the ten ranks above
//             the player, or the top fifteen from rank 15 on; the player's own row is left to
//             the client at 11 and below 15
//   10804 u32 role id, u16 rank ->  10805 u8 code (1 fought, 2 rank changed, 3 no challenge
//             left, 6 oneself); 1: u16 new rank, u32 reputation, u8 challenges left, u16 1,
//             record; the reputation push 10110 follows
//   10811 ->  10812 u8 (0 reset, 1 challenges left, 2 no reset left, 3 gold short); 0: the
//             gold pushes and 10814 follow
//   10813 ->  10814 u8 left, s8 resets left, u16 reset gold, u16 unread, u16 lost defences
//   10815 ->  10816 u16 n, n x (u16 first, u16 last, mail reward)
//   10818 ->  10819 u16 rank
//   11501 u8 4 ->  11502 u8 4, u8 1, u16 n, n reports (newest first), u16 0, u16 0 (read)
//   11520 u64 uid, u8 4 ->  11521 u8 code (1, 2 unknown); 1: u16 1, record
//   10442 u32 role id, u16 key ->  10443 u32 role id, str name, u16 level, u64 power, u16 n,
//             n x (u8 position, u8 stand index, u64 0 (another's slot), u16 0 worn, u16 0,
//             partner record, u32 physical defence, u32 magic defence, u16 0 worn items): the
//             line-up of a player of the ladder
class SampleArena
{
public:
    static constexpr uint16_t kList = 10801;
    static constexpr uint16_t kListReply = 10802;
    static constexpr uint16_t kFight = 10804;
    static constexpr uint16_t kFightReply = 10805;
    static constexpr uint16_t kReset = 10811;
    static constexpr uint16_t kResetReply = 10812;
    static constexpr uint16_t kTimes = 10813;
    static constexpr uint16_t kTimesReply = 10814;
    static constexpr uint16_t kRewards = 10815;
    static constexpr uint16_t kRewardsReply = 10816;
    static constexpr uint16_t kCurRank = 10818;
    static constexpr uint16_t kCurRankReply = 10819;
    static constexpr uint16_t kHistList = 11501;
    static constexpr uint16_t kHistListReply = 11502;
    static constexpr uint16_t kReplay = 11520;
    static constexpr uint16_t kReplayReply = 11521;
    static constexpr uint16_t kBadgePush = 10110;
    static constexpr uint16_t kTeamView = 10442;
    static constexpr uint16_t kTeamViewReply = 10443;
    static constexpr int kGenerated = 20;
    static constexpr uint16_t kResetGold = 50;
    static constexpr uint32_t kWinReputation = 30;
    static constexpr uint32_t kLoseReputation = 10;

    struct Report
    {
        uint64_t uid = 0;
        uint8_t type = 0;
        std::string name;
        uint32_t roleId = 0;
        uint32_t time = 0;
        uint16_t rank = 0;
        uint32_t reputation = 0;
        uint64_t battle = 0;
    };

    using Clock = std::function<uint32_t()>;
    // Challenges a day and arena resets by VIP level, read from the shipped tables below the
    // directory.
    SampleArena(const std::string& configDir, Clock clock);

    // The player of the account joins at the bottom the first time; later calls update its
    // record (team, level, VIP) and keep its rank.
    void join(uint32_t accid, const SamplePlayer& player);

    GameFrame list(uint32_t accid);
    // The purse pays resets; the badge pushes carry the player's badge plus what the arena gave.
    std::vector<GameFrame> fight(uint32_t accid, const GameFrame& request);
    std::vector<GameFrame> reset(uint32_t accid, Purse* purse);
    GameFrame times(uint32_t accid);
    GameFrame rewards() const;
    GameFrame curRank(uint32_t accid);
    GameFrame reports(uint32_t accid);
    GameFrame replay(uint32_t accid, const GameFrame& request);
    // Empty (n = 0) for a role id the ladder lacks.
    GameFrame teamView(const GameFrame& request) const;

    uint16_t rankOf(uint32_t accid) const;
    uint8_t leftTimes(uint32_t accid) const;
    std::vector<Report> reportsOf(uint32_t accid) const;
    // Spends the account's challenges of the day.
    void useUpChallenges(uint32_t accid);
    // Told of every fight, as "arena fight won, rank 20" or "... lost, rank 21".
    using Notice = std::function<void(const std::string&)>;

    // Answers the arena's requests, each as the account `accid` gives, with the player
    // `player` gives and the purse `purse` gives.
    static void answer(GameServer& server, const std::function<std::shared_ptr<SampleArena>()>& arena,
                       const std::function<uint32_t()>& accid, const std::function<SamplePlayer()>& player,
                       const std::function<std::shared_ptr<Purse>()>& purse, const Notice& notice = {});

private:
    struct Competitor
    {
        uint32_t accid = 0;
        uint32_t roleId = 0;
        std::string name;
        uint8_t isMale = 1;
        uint16_t level = 1;
        uint8_t title = 0;
        uint32_t head = 0;
        uint8_t vip = 0;
        uint32_t badge = 0;
        BattleSide side;
        // The day's counts, kept for the day they were counted on.
        uint32_t day = 0;
        uint8_t leftTimes = 0;
        uint8_t resetsLeft = 0;
        uint32_t reputation = 0;
        uint16_t unread = 0;
        uint16_t lostUnread = 0;
        std::vector<Report> reports;
    };
    Competitor* byAccount(uint32_t accid);
    const Competitor* byAccount(uint32_t accid) const;
    // The rank of the competitor (1-based place in the ladder).
    uint16_t rankOfIndex(size_t index) const { return static_cast<uint16_t>(index + 1); }
    size_t indexOf(const Competitor* competitor) const;
    void settleDay(Competitor& competitor);
    uint8_t resetsOfVip(uint8_t vip) const;
    GameFrame timesOf(Competitor& competitor);

    mutable std::mutex m_mutex;
    Clock m_clock;
    uint8_t m_dailyTimes = 10;
    std::vector<uint8_t> m_vipResets;
    // In rank order; pointers stay put.
    std::vector<std::unique_ptr<Competitor>> m_ladder;
    std::map<uint64_t, BattleRecord> m_battles;
    uint64_t m_nextUid = 1;
    uint32_t m_fights = 0;
};
} // namespace zrntest

#endif

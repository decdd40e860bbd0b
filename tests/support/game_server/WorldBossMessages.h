#ifndef ZRN_TESTS_GAME_SERVER_WORLDBOSSMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_WORLDBOSSMESSAGES_H

#include "GainSinks.h"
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

// One inspire of "config/worldboss.xml": its price (cost type 1 coins, 2 gold) and reward
// (award type 1 coins; the stand-in gives no other kind).
struct BossInspire
{
    uint8_t costType = 0;
    uint32_t cost = 0;
    uint8_t awardType = 0;
    uint32_t award = 0;
};

// The world boss as the stand-in game server runs it: one event at a time on a clock the test
// moves, its hit points shared by every account that fights it, beside a few generated players
// who hit it too. A fight plays the player's formation against the boss with the battle-record
// generator; its damage (the team's attack, raised by the inspire bonus) comes off the boss,
// pays coins and starts a revive wait. An inspire costs coins or gold once per event; a revive
// costs gold. When the event ends (its time runs out, the boss falls, or close()), every player
// who fought is owed the end summary with coins by rank, which reaches them with their next
// request (or heartbeat, through pendingFor). Thread-safe.
//
//   12401 ->       12402 u8 open, u64 max hp, u16 rank, u8 buffed, u16 buff, u8 0, u32 begin
//                  (while closed: the next opening), u16 seconds, u16 level; then 12403
//   12403 push     u64 cur hp, u64 own damage, u32 own rank, u32 reborn time
//   12404 ->       12404 (empty)
//   12405 u8 kind -> 12406 u8 kind, u8 result (1 inspired, 2 coins short, 3 gold short, 4 done
//                  already or no such kind or closed); 1: the purse's pushes, 12424 u16 buff
//   12407 ->       12408 mail reward (top), u16 n, n x (u16 first, u16 last, mail reward),
//                  mail reward (others)
//   12411 u32 ->   12413 u16 rank, u16 seconds, u16 max hp, u16 n, n x damage entry, u16 0 of
//                  the last event, or 12414 u16 0, u32 0 before any
//   12416 ->       12418 u16 n, n x (str name, u16 level, u32 head, u8 male, u8 title, u64 damage)
//   12426 ->       12427 u16 own rank
//   12431 ->       12432 u8 code (1 fought, 2 reviving, 3 boss beaten, 4 closed); 1: u16 1,
//                  record, u32 reborn time, u32 coins, u32 reputation 0, u64 damage; before it the
//                  coin push and 12421 (u16 n, n x str name, u64 damage: the generated players'
//                  hits), after it 12403 and 12420 u64 cur hp
//   12441 ->       12442 u8 result (1 revived, 2 gold short, 3 boss beaten or closed)
//   12443 ->       12444 u8 0
//   12450 ->       12451 u32 begin, u16 seconds
//   12452 ->       12453 u16 own rank (this event's, else the last one's)
//   12501 push     u8 2, u8 state (1 open): when an event opens or ends
//   12425 push     u8 killed, u64 own damage, u32 coins, u32 0
class SampleWorldBoss
{
public:
    static constexpr uint16_t kOpen = 12401;
    static constexpr uint16_t kOpenReply = 12402;
    static constexpr uint16_t kState = 12403;
    static constexpr uint16_t kClose = 12404;
    static constexpr uint16_t kBuff = 12405;
    static constexpr uint16_t kBuffReply = 12406;
    static constexpr uint16_t kRewardInfo = 12407;
    static constexpr uint16_t kRewardInfoReply = 12408;
    static constexpr uint16_t kLastInfo = 12411;
    static constexpr uint16_t kLastInfoReply = 12413;
    static constexpr uint16_t kLastInfoEmpty = 12414;
    static constexpr uint16_t kCurInfo = 12416;
    static constexpr uint16_t kCurInfoReply = 12418;
    static constexpr uint16_t kHp = 12420;
    static constexpr uint16_t kDamageBroadcast = 12421;
    static constexpr uint16_t kBuffNum = 12424;
    static constexpr uint16_t kEnd = 12425;
    static constexpr uint16_t kRankSync = 12426;
    static constexpr uint16_t kRankSyncReply = 12427;
    static constexpr uint16_t kFight = 12431;
    static constexpr uint16_t kFightReply = 12432;
    static constexpr uint16_t kReborn = 12441;
    static constexpr uint16_t kRebornReply = 12442;
    static constexpr uint16_t kOfflinePlay = 12443;
    static constexpr uint16_t kOfflinePlayReply = 12444;
    static constexpr uint16_t kOpenTime = 12450;
    static constexpr uint16_t kOpenTimeReply = 12451;
    static constexpr uint16_t kMyRank = 12452;
    static constexpr uint16_t kMyRankReply = 12453;
    static constexpr uint16_t kFeatureState = 12501;

    static constexpr uint64_t kMaxHp = 5000000;
    static constexpr uint16_t kBossLevel = 40;
    static constexpr uint32_t kReviveSeconds = 30;
    static constexpr uint32_t kReviveGold = 10;
    static constexpr uint16_t kEventSeconds = 1800;
    // Coins of a fight: one per this much damage.
    static constexpr uint32_t kDamagePerCoin = 20;

    using Clock = std::function<uint32_t()>;
    using Inspires = std::vector<BossInspire>;

    // The inspires of the file below the directory, in kind order; none without it.
    static Inspires readInspires(const std::string& configDir);

    // Closed until opened; the clock defaults to the wall clock.
    explicit SampleWorldBoss(Inspires inspires, Clock clock = {});

    // Opens an event now for that many seconds with full hit points (ending a running one).
    void open(uint16_t seconds = kEventSeconds);
    // Closed now; the next event opens by itself at `next` (0: only open() opens one).
    void close(uint32_t next = 0);
    // The next event opens by itself at that time (while closed).
    void openAt(uint32_t begin, uint16_t seconds = kEventSeconds);

    bool isOpen();
    uint64_t curHp();
    uint64_t damageOf(uint32_t roleId);
    uint32_t rebornOf(uint32_t roleId);
    uint16_t buffOf(uint32_t roleId);
    uint32_t fights() const;

    // The answer to one boss request from the player, who pays from the purse; gains go to
    // the sinks. Pending pushes for the player come first.
    std::vector<GameFrame> answer(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                  const GainSinks& sinks);
    // The pushes the player is owed (an event opened or ended), with the end coins paid to the
    // sinks; empty when none.
    std::vector<GameFrame> pendingFor(const SamplePlayer& player, const GainSinks& sinks);

    // The player, purse and sinks of the account playing now.
    struct Playing
    {
        std::shared_ptr<SampleWorldBoss> boss;
        SamplePlayer player;
        std::shared_ptr<Purse> purse;
    };
    using PlayingOf = std::function<Playing()>;
    // Told of every fight, as "world boss fought for 12345 damage".
    using Report = std::function<void(const std::string&)>;
    // Answers every boss request for the account playing.
    static void answer(GameServer& server, const PlayingOf& playing, const GainSinks& sinks = {},
                       const Report& report = {});

private:
    struct Fighter
    {
        uint32_t roleId = 0;
        std::string name;
        uint16_t level = 1;
        uint32_t head = 0;
        uint8_t male = 1;
        uint8_t title = 0;
        uint64_t damage = 0;
        uint32_t reborn = 0;
        uint16_t buff = 0;
        bool buffed = false;
        bool generated = false;
    };
    struct Owed
    {
        bool stateChanged = false;
        bool ended = false;
        bool killed = false;
        uint64_t damage = 0;
        uint32_t coins = 0;
    };

    // Opens or ends the event by the clock; call under the lock.
    void settle();
    void startEvent(uint32_t now, uint16_t seconds);
    void endEvent(bool killed);
    // Damage order, the players first among equals; call under the lock.
    std::vector<const Fighter*> ranking() const;
    uint16_t rankOf(uint32_t roleId) const;
    Fighter& fighterOf(const SamplePlayer& player);
    GameFrame openReply(uint32_t roleId) const;
    GameFrame stateOf(uint32_t roleId) const;
    GameFrame lastInfo() const;
    std::vector<GameFrame> fight(const SamplePlayer& player, const GainSinks& sinks);
    std::vector<GameFrame> inspire(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                   const GainSinks& sinks);
    GameFrame revive(const SamplePlayer& player, Purse* purse, std::vector<GameFrame>& pushes);
    std::vector<GameFrame> pendingLocked(const SamplePlayer& player, const GainSinks& sinks);

    mutable std::mutex m_mutex;
    Inspires m_inspires;
    Clock m_clock;
    bool m_open = false;
    uint32_t m_begin = 0;
    uint16_t m_seconds = kEventSeconds;
    uint64_t m_curHp = kMaxHp;
    std::map<uint32_t, Fighter> m_fighters;
    std::map<uint32_t, Owed> m_owed;
    // The last event's ranking and length, for 12413.
    std::vector<Fighter> m_last;
    uint32_t m_lastSeconds = 0;
    bool m_hadEvent = false;
    uint32_t m_fights = 0;
};
} // namespace zrntest

#endif

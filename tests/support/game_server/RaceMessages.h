#ifndef ZRN_TESTS_GAME_SERVER_RACEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_RACEMESSAGES_H

#include "BattleRecord.h"
#include "GainSinks.h"
#include "GameFrame.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;
class Purse;

// The ranking tournament of one zone as the stand-in game server runs it, on a clock the test
// moves: a cycle of 24 steps of kStepSeconds each from the origin (step 0 waits, step 1 signs
// up, group g waits in step 2g and is fought in step 2g+1, steps 18 to 23 are the final
// stage). When the groups are drawn (step 2) the players who signed up are joined by generated
// players to eight groups of four; each group plays a knockout of two rounds ("4进2", "2进1")
// when its live step comes, the eight winners a final stage of three rounds. A match is the
// best of three battles from the battle-record generator, the sides taking turns to attack;
// every battle can be replayed. The bracket of a cycle stays until the next draw, so its
// champion shows through the next sign-up. Bets are taken in step 18 from the purse and paid
// four times over when the finalist bet on becomes the champion. Thread-safe.
//
//   13404 u8 0, u8 group, u16 start, u16 count -> 13405 u8 step of the record before start (0),
//                 u8 group, u16 n, n match records (the group's final first)
//   13406 u64 uid  -> 13407 u8 0 and the battle record, or u8 2 for an unknown uid
//   13408 u8 group -> 13409 u8 group, u16 n, n x (u32 role id, str name, u64 power, u16 level,
//                 u8 male, u8 title, u32 head)
//   13410          -> 13411 u8 code (0 signed, 1 not in step 1, 2 below the level, 3 signed
//                 already, 4 full)
//   13412          -> 13413 u8 step, u32 step end, u16 cycle, u8 signed, u16 n, n finalist
//                 entries (u32 role id, str name, u8 male, u8 title, u32 head, u8 position),
//                 str champion, u8 own group, u8 0
//   13414          -> 13401 for every match of the round being fought (none otherwise)
//   13417 u8 pos   -> 13418 u8 pos, the match that decided it (nothing more while undecided)
//   13421          -> 13422 u8 1
//   13427          -> 13428 u16 n, the player's matches
//   13429          -> 13430 u32 coins bet, u32 role id bet on, u16 3, 3 x u32 coin choices
//   13431 u32 coins, u32 role id -> 13432 u8 code (0 placed, 1 coins short, 2 not step 18,
//                 3 placed already, 4 not a finalist, 5 not a coin choice); the coin push
// Pushes owed to a player who asked for the state (pendingFor): 13420 u8 step, u32 step end when
// the step has changed, 13419 for each finalist entry new since, and the winnings' coin push.
class SampleRace
{
public:
    static constexpr uint16_t kNewFight = 13401;
    static constexpr uint16_t kHistory = 13404;
    static constexpr uint16_t kHistoryReply = 13405;
    static constexpr uint16_t kReplay = 13406;
    static constexpr uint16_t kReplayReply = 13407;
    static constexpr uint16_t kFightList = 13408;
    static constexpr uint16_t kFightListReply = 13409;
    static constexpr uint16_t kSign = 13410;
    static constexpr uint16_t kSignReply = 13411;
    static constexpr uint16_t kInfo = 13412;
    static constexpr uint16_t kInfoReply = 13413;
    static constexpr uint16_t kEnter = 13414;
    static constexpr uint16_t kLeave = 13415;
    static constexpr uint16_t kPosHistory = 13417;
    static constexpr uint16_t kPosHistoryReply = 13418;
    static constexpr uint16_t kNewFirst = 13419;
    static constexpr uint16_t kNewStatus = 13420;
    static constexpr uint16_t kIsOpen = 13421;
    static constexpr uint16_t kIsOpenReply = 13422;
    static constexpr uint16_t kSelfRecord = 13427;
    static constexpr uint16_t kSelfRecordReply = 13428;
    static constexpr uint16_t kGuessInfo = 13429;
    static constexpr uint16_t kGuessInfoReply = 13430;
    static constexpr uint16_t kGuess = 13431;
    static constexpr uint16_t kGuessReply = 13432;

    static constexpr uint32_t kStepSeconds = 600;
    static constexpr int kSteps = 24;
    static constexpr int kGroups = 8;
    static constexpr int kGroupSize = 4;
    static constexpr uint16_t kSignLevel = 20;
    static constexpr uint8_t kBetStep = 18;
    static constexpr uint32_t kCoinChoices[3] = {1000, 5000, 10000};
    static constexpr uint32_t kPayout = 4;

    using Clock = std::function<uint32_t()>;

    // Cycle 0 begins at the origin with step 0.
    SampleRace(Clock clock, uint32_t origin);

    uint8_t step();
    // Server-clock time at which the current step ends.
    uint32_t stepEnd();
    // The start of that step of the current cycle.
    uint32_t timeOfStep(int step);
    // The champion of the last finished bracket ("" before any).
    std::string champion();
    // The own group of the player in the drawn bracket (0 none).
    uint8_t groupOf(uint32_t roleId);
    uint32_t betOf(uint32_t roleId);

    // The answer to one tournament request from the player; bets are paid from the purse and
    // winnings go to the sinks. What the player is owed comes first.
    std::vector<GameFrame> answer(const GameFrame& request, const SamplePlayer& player, Purse* purse,
                                  const GainSinks& sinks);
    std::vector<GameFrame> pendingFor(const SamplePlayer& player, const GainSinks& sinks);

    struct Playing
    {
        std::shared_ptr<SampleRace> race;
        SamplePlayer player;
        std::shared_ptr<Purse> purse;
    };
    using PlayingOf = std::function<Playing()>;
    using Report = std::function<void(const std::string&)>;
    // Answers every tournament request for the account playing.
    static void answer(GameServer& server, const PlayingOf& playing, const GainSinks& sinks = {},
                       const Report& report = {});

private:
    struct Entrant
    {
        uint32_t roleId = 0;
        std::string name;
        uint64_t power = 0;
        uint16_t level = 1;
        uint8_t male = 1;
        uint8_t title = 0;
        uint32_t head = 0;
        BattleSide side;
        uint8_t group = 0;
    };
    struct Match
    {
        uint32_t atk = 0;
        uint32_t def = 0;
        uint32_t winner = 0;
        std::vector<uint64_t> uids;
        std::vector<uint8_t> results;
        uint8_t step = 0;
        uint8_t group = 0;
        // The bracket position the match decided, 0 in the groups.
        uint8_t pos = 0;
    };
    struct Seen
    {
        int step = -1;
        std::set<uint8_t> positions;
        uint32_t owedCoins = 0;
    };
    struct Bet
    {
        uint32_t roleId = 0;
        uint32_t coins = 0;
        bool paid = false;
    };

    // Draws and plays what the clock has reached; call under the lock.
    void settle();
    int64_t absoluteStep() const;
    // How far the drawn bracket has come: its step, or kSteps once its cycle is over.
    int progress() const;
    void draw(int64_t cycle);
    void playGroup(uint8_t group);
    void playFinal(uint8_t firstPos, uint8_t lastPos, uint8_t step);
    Match play(uint32_t atk, uint32_t def, uint8_t step, uint8_t group, uint8_t pos);
    const Entrant* entrant(uint32_t roleId) const;
    // The finalist at a position once it is known to the players, else 0.
    uint32_t finalistAt(uint8_t pos) const;
    bool shown(uint8_t pos) const;
    void writeMatch(std::vector<uint8_t>& out, const Match& match) const;
    GameFrame matchFrame(uint16_t number, const Match& match, int pos = -1) const;
    GameFrame infoFrame(const SamplePlayer& player) const;
    GameFrame historyFrame(const GameFrame& request) const;
    std::vector<GameFrame> liveFrames() const;
    std::vector<GameFrame> signUp(const SamplePlayer& player);
    std::vector<GameFrame> guess(const GameFrame& request, const SamplePlayer& player, Purse* purse);
    std::vector<GameFrame> pendingLocked(const SamplePlayer& player, const GainSinks& sinks);
    void payBets();

    mutable std::mutex m_mutex;
    Clock m_clock;
    uint32_t m_origin;
    // Who signed up, by cycle, in order.
    std::map<int64_t, std::vector<SamplePlayer>> m_signed;
    int64_t m_drawnCycle = -1;
    std::vector<Entrant> m_entrants;
    std::vector<Match> m_groupMatches;
    std::vector<Match> m_finalMatches;
    std::set<uint8_t> m_playedGroups;
    std::map<uint8_t, uint32_t> m_positions;
    std::map<uint64_t, Bytes> m_battles;
    uint64_t m_nextUid = 700001;
    uint32_t m_battlesPlayed = 0;
    std::string m_lastChampion;
    std::map<uint32_t, Bet> m_bets;
    std::map<uint32_t, Seen> m_seen;
};
} // namespace zrntest

#endif

#ifndef ZRN_TESTS_GAME_SERVER_BATTLERECORD_H
#define ZRN_TESTS_GAME_SERVER_BATTLERECORD_H

#include "GameFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zrntest
{
struct SamplePlayer;

// Timing action ids of the sample config/battle_action.xml that generated records use.
namespace BattleActions
{
constexpr int16_t kAttack = 1;
constexpr int16_t kSkill = 2;
constexpr int16_t kHeal = 3;
constexpr int16_t kWake = 5;
constexpr int16_t kRevive = 9;
constexpr int16_t kRage = 6;
constexpr int16_t kHurt = 11;
constexpr int16_t kHealed = 12;
constexpr int16_t kDodge = 13;
constexpr int16_t kPoison = 21;
constexpr int16_t kCombine = 40;
} // namespace BattleActions

// Step types and state bits of the record.
namespace BattleSteps
{
constexpr int8_t kSkill = 0;
constexpr int8_t kPlot = 1;
constexpr int8_t kBuff = 2;
constexpr int8_t kNextWave = 3;
constexpr int8_t kNextRound = 4;
constexpr int8_t kCombineSkill = 5;
constexpr int8_t kRage = 6;
constexpr int8_t kChangeBody = 7;
constexpr uint8_t kMiss = 1;
constexpr uint8_t kDead = 16;
constexpr uint8_t kStunned = 32;
constexpr uint8_t kCritical = 64;
} // namespace BattleSteps

// Stories of battle steps in the sample config/story.xml (condition 1).
namespace BattleStories
{
constexpr int16_t kBoss = 901;
} // namespace BattleStories

// One fighter going into a generated battle; slot 1..6 within its side.
struct BattleFighter
{
    uint64_t id = 0;
    uint16_t typeId = 0;
    uint16_t level = 1;
    uint8_t rank = 0;
    uint64_t maxHp = 1;
    uint32_t attack = 1;
    // 2: a boss.
    uint8_t kind = 1;
    uint8_t slot = 1;
    // The combined skill it casts when its side's team gauge is full; 0 for none.
    uint16_t combineSkill = 0;
    // The template a boss turns into when its hit points first fall below half; 0 for none.
    uint16_t changeBody = 0;
};

// One side's header and team. The defender's team is repeated in every wave unless
// `waves` names a team per wave.
struct BattleSide
{
    uint64_t roleId = 0;
    std::string name;
    uint16_t level = 1;
    uint32_t fightPower = 0;
    std::vector<BattleFighter> fighters;
};

struct BattleSetup
{
    BattleSide attacker;
    BattleSide defender;
    // Defender teams of waves 1..3; empty: one wave of defender.fighters.
    std::vector<std::vector<BattleFighter>> waves;
    uint8_t maxRounds = 20;
    uint16_t maxTeamPoints = 100;
    // The story (story.xml id with condition 1) played before the first round; 0 for none.
    int16_t story = 0;
};

// One step as the record holds it (positions: attackers 1..6, defenders of wave w
// -(10(w-1)+slot), 0 for none).
struct BattleStep
{
    int8_t position = 0;
    int8_t type = BattleSteps::kSkill;
    int16_t actionId = 0;
    std::vector<int8_t> targets;
    int16_t addTp = 0;
    int8_t addSp = 0;
    int32_t addHp = 0;
    uint8_t state = 0;
};

struct BattleActorRecord
{
    uint64_t id = 0;
    uint16_t typeId = 0;
    int8_t position = 0;
    uint64_t hp = 0;
    uint64_t maxHp = 0;
    uint32_t sp = 0;
    uint8_t rank = 0;
    uint16_t level = 0;
    uint8_t kind = 1;
};

struct BattleHeader
{
    uint64_t roleId = 0;
    std::string name;
    uint16_t level = 0;
    uint32_t fightPower = 0;
    uint16_t initTp = 0;
    uint16_t maxTp = 0;
};

// A battle record: the actors in wire order, the steps in playback order, the outcome.
struct BattleRecord
{
    std::vector<BattleActorRecord> actors;
    std::vector<BattleStep> steps;
    bool attackerWon = false;
    BattleHeader attacker;
    BattleHeader defender;
    std::vector<uint8_t> rounds;

    // The wire form a fight reply embeds (steps last first).
    Bytes encode() const;
};

// Fights the setup out with a seeded generator: turns in slot order (attacker 1, defender 1,
// attacker 2, ...), attacks, skills on up to three, heals, revivals of a fallen friend (the
// healer's step aimed at it, then its revival step), rage skills at 100 rage points on every
// enemy, misses (their add HP names the reaction action), critical hits, stuns that cost a turn, poison that ticks as a buff at
// the start of a round, deaths, a round step per round and a wave step per cleared wave.
// Every turn fills its side's team gauge; when it is full, the side's next fighter with a
// combined skill casts it on every enemy (the combined step, a step the playback passes over,
// then the hits). A boss that can change its body does so at its first turn below half its
// hit points. The setup's story is the first step. Between waves every attacker stands again
// with full HP. The same seed gives the same record.
BattleRecord generateBattle(const BattleSetup& setup, uint32_t seed);

// One partner of the sample tables going into a side, at a level and rank.
struct TeamMember
{
    uint16_t typeId = 0;
    uint16_t level = 1;
    uint8_t rank = 0;
    uint8_t slot = 1;
};

// A side of sample-table partners, their attack and hit points grown to their level and rank
// as the client computes them; a type the tables lack is left out. Fighter ids are
// roleId * 10 + slot.
BattleSide sideOfTemplates(uint64_t roleId, const std::string& name, uint16_t level,
                           const std::vector<TeamMember>& members);
// A side from a sample player: its formation slots with the partners' stats.
BattleSide sideOf(const SamplePlayer& player);
// The stand-in's fight: the player against the other sample player's team, in `waves` waves.
BattleSetup sampleSetup(const SamplePlayer& player, const SamplePlayer& opponent, int waves);
BattleRecord sampleBattle(const SamplePlayer& player, const SamplePlayer& opponent, int waves, uint32_t seed);
}

#endif

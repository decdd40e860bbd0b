#ifndef ZRN_TESTS_GAME_SERVER_EXPLOREMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_EXPLOREMESSAGES_H

#include "GainSinks.h"
#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zrntest
{
class GameServer;

// Explore as a server answers it: each attempt spends one stamina point and gives role exp,
// partner exp, coins and sometimes an item, all rolled from a seeded generator, sometimes
// doubled, quadrupled or multiplied by eight (the critical factor). Stamina comes back one
// point per kRecoverSeconds while it is below its maximum. The one-key explore, for players
// of the gate's VIP level, makes up to kOnekeyRounds attempts at once.
//
//   10501 -> 10115 u16 stamina, u32 next recovery; the gains' pushes; 10502 u8 result
//            (1 explored, 3 no stamina); 1: u16 k, k x (u16 id, u32 n), u32 role exp, u32 partner
//            exp, u32 coin, u8 crit
//   10532 -> the same pushes; 10533 u8 result (1, 2 the level rose, 3 stamina used up, 4 VIP too
//            low), u16 n,
//            n x (u32 role exp, u32 partner exp, u32 coin, u8 crit, u16 k, k x (u16 id, u32 n))
namespace ExploreMessages
{
constexpr uint16_t kExplore = 10501;
constexpr uint16_t kExploreReply = 10502;
constexpr uint16_t kOnekey = 10532;
constexpr uint16_t kOnekeyReply = 10533;
constexpr uint16_t kStaminaPush = 10115;
constexpr uint32_t kRecoverSeconds = 600;
constexpr uint16_t kOnekeyRounds = 10;
// The items an attempt may find.
constexpr uint16_t kFinds[] = {1001, 1002, 1003};

// One attempt's gains.
struct Gains
{
    uint32_t roleExp = 0;
    uint32_t partnerExp = 0;
    uint32_t coin = 0;
    uint8_t crit = 1;
    std::vector<std::pair<uint16_t, uint32_t>> items;
};

// The explore of the roster's player (its stamina, cap and next recovery, level, VIP level and
// one-key gate), which the stamina supplement fills too. Guarded by the roster's mutex.
struct State
{
    std::shared_ptr<PartnerMessages::Roster> roster;
    uint32_t seed = 20150101;
    uint32_t attempts = 0;
};
std::shared_ptr<State> stateOn(const std::shared_ptr<PartnerMessages::Roster>& roster);

// Stamina recovered up to now, then one attempt (with its pushes and reply). The sinks are
// called without the roster's lock.
std::vector<GameFrame> exploreOnce(State& state, uint32_t now, const GainSinks& sinks);
std::vector<GameFrame> exploreOnekey(State& state, uint32_t now, const GainSinks& sinks);
// The state's stamina and its next recovery on the player record.
void applyTo(State& state, SamplePlayer& player, uint32_t now);

using StateOf = std::function<std::shared_ptr<State>()>;
using Clock = std::function<uint32_t()>;
// Told of every answer, as "explored once, 11 stamina left" or "explored in one key, 2 stamina
// left".
using Report = std::function<void(const std::string&)>;
// Answers 10501 and 10532 against the state of the account playing; the clock defaults to
// the wall clock.
void answerExplore(GameServer& server, const StateOf& playing, const GainSinks& sinks = {}, Clock clock = {},
                   const Report& report = {});
}
}

#endif

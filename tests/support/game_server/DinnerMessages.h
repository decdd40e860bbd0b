#ifndef ZRN_TESTS_GAME_SERVER_DINNERMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_DINNERMESSAGES_H

#include "GameFrame.h"
#include "StandInClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;
class Purse;

// The meal-time energy of the stand-in game server: two meals a day of its clock, lunch
// (type 1, 12:00-14:00) and supper (type 2, 18:00-20:00), each giving a portion of energy and
// one of vigour once per account and day, while the meal is open (both ends included).
//
//   11943 (empty)            -> 11944 u16 2, per meal u8 type, u32 start, u32 end, u8 energy,
//                               u8 vigour, u8 energy state, u8 vigour state (1 can be taken
//                               now, 2 taken, 0 not now)
//   10126 u8 what (1 energy, 2 vigour)
//                            -> the push of the new energy (10114) or vigour (10115), then
//                               10127 u8 1, u8 meal type, u8 what; 10127 u8 0 alone when no
//                               meal is open, its portion was taken or it would pass the cap
namespace DinnerMessages
{
constexpr uint16_t kInfo = 11943;
constexpr uint16_t kInfoReply = 11944;
constexpr uint16_t kTake = 10126;
constexpr uint16_t kTakeReply = 10127;
constexpr uint8_t kEnergy = 1;
constexpr uint8_t kVigour = 2;
constexpr uint8_t kEnergyPortion = 30;
constexpr uint8_t kVigourPortion = 5;

struct Meal
{
    uint8_t type;
    uint32_t opensAt; // seconds after the start of the day
    uint32_t closesAt;
};
const std::vector<Meal>& meals();

// One account's portions taken on `day`, per meal and per what.
struct State
{
    std::mutex mutex;
    uint32_t day = 0;
    bool taken[2][2] = {{false, false}, {false, false}};

    // Portions come back on a new day of the clock.
    void settleDay(uint32_t today);
};
using StateOf = std::function<std::shared_ptr<State>()>;

// Adds the portion of energy (what 1) or vigour (what 2) to the account playing unless it
// would pass that gauge's cap; the push of the new value, or none when refused.
using Gain = std::function<std::optional<GameFrame>(uint8_t what, uint8_t portion)>;
// A gain on the purse, with the player's caps.
Gain gainOn(std::function<std::shared_ptr<Purse>()> purseOf, uint16_t energyCap, uint16_t vigourCap);

GameFrame infoFrame(const StandInClock& clock, State& state);
std::vector<GameFrame> take(const StandInClock& clock, State& state, const GameFrame& request, const Gain& gain);

// Reports each portion taken ("meal energy 30 taken: 116").
using Report = std::function<void(const std::string&)>;
void answerDinner(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, Gain gain,
                  Report report = {});
}
}

#endif

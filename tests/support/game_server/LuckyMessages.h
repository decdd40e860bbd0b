#ifndef ZRN_TESTS_GAME_SERVER_LUCKYMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_LUCKYMESSAGES_H

// The stand-in's two gold lotteries: the god-of-wealth offering (activity 10010) and the
// break-golden-egg event (10011), open as the activity schedule says. Each account has its
// offerings and breaks of the day, a set of three eggs and a generator seeded by its role id,
// so prizes repeat from run to run. An offering costs gold from the purse on a rising ladder;
// a break costs a hammer (item 1002) and a fixed gold price. The prize goes to the purse.
//
//   11966 (empty)           -> 11967 u8 god-of-wealth open, u8 break-egg open, u16 2,
//                              per event u16 activity id, u8 type (1 god of wealth, 2 egg),
//                              u32 start, u32 end, u16 max times, u16 left times, u32 cost,
//                              u32 max gold, u8 egg control
//   11969 u16 activity id   -> the gold pushes (10111, 10112), for a break the hammer's
//                              (10614 or 10619), then 11970 u8 result (1 drawn, 2 over,
//                              3 no times left, 4 no gold, 5 no hammer); 1: u16 activity id,
//                              u32 max gold of the next draw, u32 gold won, u32 next cost

#include "ActivityMessages.h"
#include "GameFrame.h"
#include "PartnerMessages.h"
#include "Purse.h"
#include "SamplePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

namespace LuckyMessages
{
constexpr uint16_t kInfoRequest = 11966;
constexpr uint16_t kInfoReply = 11967;
constexpr uint16_t kDrawRequest = 11969;
constexpr uint16_t kDrawReply = 11970;
constexpr uint16_t kMammon = 10010;
constexpr uint16_t kBreakEgg = 10011;
constexpr uint16_t kHammer = 1002;
constexpr uint16_t kOfferingsPerDay = 5;
constexpr uint16_t kBreaksPerDay = 10;
constexpr uint32_t kBreakCost = 20;
constexpr uint32_t kBreakMaxGold = 600;
// The gold of the n-th offering of a day; its largest prize is three times that.
constexpr uint32_t kOfferingCosts[kOfferingsPerDay] = {20, 50, 100, 200, 500};

enum Result : uint8_t
{
    kDrawn = 1,
    kOver = 2,
    kNoTimes = 3,
    kNoGold = 4,
    kNoItem = 5,
};

struct State
{
    std::mutex mutex;
    uint32_t day = 0;
    uint16_t offeringsLeft = kOfferingsPerDay;
    uint16_t breaksLeft = kBreaksPerDay;
    // Bit k set while egg k of the current three is broken.
    uint8_t eggControl = 0;
    std::mt19937 generator;

    static std::shared_ptr<State> of(const SamplePlayer& player);
    // Offerings and breaks come back on a new day of the clock.
    void settleDay(uint32_t today);
    uint32_t offeringCost() const;
};
using StateOf = std::function<std::shared_ptr<State>()>;
using PurseOf = std::function<std::shared_ptr<Purse>()>;

GameFrame infoFrame(const ActivitySchedule& schedule, State& state);
// One draw on the account's state, purse and bag; `report` hears what was won.
std::vector<GameFrame> draw(const ActivitySchedule& schedule, State& state, Purse& purse,
                            PartnerMessages::Roster& roster, const GameFrame& request,
                            const std::function<void(const std::string&)>& report = {});

void answerLucky(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing, PurseOf purse,
                 PartnerMessages::RosterOf rosterOf, std::function<void(const std::string&)> report = {});
}
}

#endif

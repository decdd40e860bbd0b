#ifndef ZRN_TESTS_GAME_SERVER_ONETIMEGIFTMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ONETIMEGIFTMESSAGES_H

// The two one-time gifts of the stand-in game server, per account and on the one StandInClock:
// the next-day gift, claimable from the start of the clock day after the account's first day,
// and the first-recharge gift, claimable once the account has recharged. Each is claimed once;
// its rewards go to the account's purse (coins, item 1) and bag (other items) before the reply.
// Status: 1 pending, 2 claimable, 3 claimed.
//
//   10168 (empty) -> 10169 u8 status, u32 start time, u16 n, n mail reward blocks
//   10170 (empty) -> 10171 u8 result (1 claimed, 0 refused: not yet, or claimed before)
//   19901 (empty) -> 19902 u8 status, u16 n, n mail reward blocks
//   19903 (empty) -> 19904 u8 result (1 claimed, 0 refused: nothing recharged, or claimed before)
// Mail reward block: u16 n items (u16 id, u32 amount), u16 m partners likewise.

#include "GainSinks.h"
#include "GameFrame.h"
#include "GiftMessages.h"
#include "StandInClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;
struct SamplePlayer;

namespace OneTimeGiftMessages
{
constexpr uint16_t kNextDayInfo = 10168;
constexpr uint16_t kNextDayInfoReply = 10169;
constexpr uint16_t kNextDayClaim = 10170;
constexpr uint16_t kNextDayClaimReply = 10171;
constexpr uint16_t kFirstRechargeInfo = 19901;
constexpr uint16_t kFirstRechargeInfoReply = 19902;
constexpr uint16_t kFirstRechargeClaim = 19903;
constexpr uint16_t kFirstRechargeClaimReply = 19904;
constexpr uint8_t kPending = 1;
constexpr uint8_t kClaimable = 2;
constexpr uint8_t kClaimed = 3;

// The sample gifts, the same for every account.
const std::vector<GiftMessages::Reward>& nextDayRewards();
const std::vector<GiftMessages::Reward>& firstRechargeRewards();

// One account's gifts.
struct State
{
    std::mutex mutex;
    // The clock time from which the next-day gift can be claimed.
    uint32_t nextDayStart = 0;
    bool nextDayClaimed = false;
    bool recharged = false;
    bool firstRechargeClaimed = false;

    // A new role (level 1) comes today: its next-day gift opens tomorrow. A player beyond that
    // came on an earlier day and can claim it now; its VIP level means it has recharged.
    static std::shared_ptr<State> of(const SamplePlayer& player, uint32_t now);

    uint8_t nextDayStatus(uint32_t now) const;
    uint8_t firstRechargeStatus() const;
};
using StateOf = std::function<std::shared_ptr<State>()>;

GameFrame nextDayInfo(State& state, uint32_t now);
std::vector<GameFrame> claimNextDay(State& state, uint32_t now, const GainSinks& sinks);
GameFrame firstRechargeInfo(State& state);
std::vector<GameFrame> claimFirstRecharge(State& state, const GainSinks& sinks);

// Answers the four requests from the state of the account playing, on the clock. `report`
// hears each claim that paid out.
void answerOneTimeGifts(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, GainSinks sinks,
                        std::function<void(const std::string&)> report = {});
} // namespace OneTimeGiftMessages
} // namespace zrntest

#endif

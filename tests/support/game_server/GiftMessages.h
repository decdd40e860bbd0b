#ifndef ZRN_TESTS_GAME_SERVER_GIFTMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_GIFTMESSAGES_H

// The daily gifts of the stand-in game server, per account and on the one StandInClock:
// the gift list of level, online-time and consecutive-login tiers (11007 -> 11008, claims
// 11011 -> 11012), the sign-in calendar (10139 -> 10140, signing 10162 -> 10163) and the
// cumulative login reward (10164 -> 10165, claims 10166 -> 10167). A claim's rewards go to the
// account's purse (coins, item 1) and bag (other items) before its reply.
//
// - Level tiers are claimable from the role's level. Online tiers count the seconds since the
//   account's first gift list of the clock's day; a new day starts the count and the tiers
//   again.
// - A login is the first gift list or login-reward list of a clock day: it counts one more
//   login day and, when yesterday had one too, one more consecutive day (else 1).
// - The sign-in month is a cycle of kSignDays days from the schedule's opening day; each day
//   can be signed on that day only, once. Status: 3 signed, 2 today, 0 missed, 1 to come. A
//   day's double byte 0x80 | v doubles its reward for VIP v and above.
//
//   11008  u16 n; per group: u8 type (1 online, 2 level, 3 login days), u32 current value,
//          u16 tiers; per tier: u32 need, u8 claimed, mail reward block
//   11011  u8 type, u32 need -> 11012 u8 type, u32 need, u8 result (0 claimed, 1 claimed
//          before, 2 not reached, 3 no such tier)
//   10140  u16 n, n mail reward blocks; u16 n, n x u8 double; u16 n, n x u8 status
//   10162  u8 day -> 10163 u8 result (1 signed, 0 refused); when 1: u8 day, u8 status 3
//   10165  u16 n, n mail reward blocks; u16 n, n x u8 status (2 claimable, 3 claimed, 0 not yet)
//   10166  u8 day -> 10167 u8 result (1 claimed, 0 refused); when 1: u8 day, u8 status 3
// Mail reward block: u16 n items (u16 id, u32 amount), u16 m partners likewise.

#include "GainSinks.h"
#include "GameFrame.h"
#include "StandInClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace zrntest
{
class GameServer;

namespace GiftMessages
{
constexpr uint16_t kGiftList = 11007;
constexpr uint16_t kGiftListReply = 11008;
constexpr uint16_t kGiftClaim = 11011;
constexpr uint16_t kGiftClaimReply = 11012;
constexpr uint16_t kSignList = 10139;
constexpr uint16_t kSignListReply = 10140;
constexpr uint16_t kSign = 10162;
constexpr uint16_t kSignReply = 10163;
constexpr uint16_t kLoginList = 10164;
constexpr uint16_t kLoginListReply = 10165;
constexpr uint16_t kLoginClaim = 10166;
constexpr uint16_t kLoginClaimReply = 10167;
constexpr uint8_t kOnline = 1;
constexpr uint8_t kLevel = 2;
constexpr uint8_t kLoginDays = 3;
constexpr uint32_t kSignDays = 30;
constexpr uint32_t kLoginRewardDays = 7;
constexpr uint32_t kNever = UINT32_MAX;

struct Reward
{
    uint16_t item;
    uint32_t amount;
};
struct Tier
{
    uint32_t need;
    std::vector<Reward> rewards;
};

// The sample tables, the same for every account.
const std::vector<Tier>& levelTiers();
const std::vector<Tier>& onlineTiers();
const std::vector<Tier>& loginDayTiers();
// Per day of the sign-in month and of the login reward, day 1 first.
std::vector<Reward> signRewards(uint32_t day);
uint8_t signDouble(uint32_t day);
std::vector<Reward> loginRewards(uint32_t day);

// One account's gifts.
struct State
{
    std::mutex mutex;
    // Online time: the clock day it counts on and the second it began.
    uint32_t onlineDay = kNever;
    uint32_t onlineSince = 0;
    std::set<uint32_t> claimedLevel;
    std::set<uint32_t> claimedOnline;
    std::set<uint32_t> claimedLoginDays;
    // Logins: the last clock day with one, the days in all and in a row.
    uint32_t lastLoginDay = kNever;
    uint32_t loginDays = 0;
    uint32_t consecutiveDays = 0;
    std::set<uint32_t> claimedLoginRewards;
    // Sign-in: the cycle of the signed days.
    uint32_t signCycle = kNever;
    std::set<uint32_t> signedDays;

    // Counts today's login once (lock held).
    void settleLogin(uint32_t now);
    // Starts the online count of a new day (lock held).
    void settleOnline(uint32_t now);
};
using StateOf = std::function<std::shared_ptr<State>()>;

// What the answers need to know of the account playing besides its gifts.
struct Player
{
    std::function<uint16_t()> level;
    std::function<uint8_t()> vipLevel;
};

// The day of the sign-in month (1-based) at a time, for a schedule opening at `opening`.
uint32_t signDayAt(uint32_t opening, uint32_t now);

GameFrame giftList(State& state, uint32_t now);
std::vector<GameFrame> claimGift(State& state, const GameFrame& request, uint32_t now, uint16_t level,
                                 const GainSinks& sinks);
GameFrame signList(State& state, uint32_t opening, uint32_t now);
std::vector<GameFrame> sign(State& state, const GameFrame& request, uint32_t opening, uint32_t now, uint8_t vip,
                            const GainSinks& sinks);
GameFrame loginList(State& state, uint32_t now);
std::vector<GameFrame> claimLogin(State& state, const GameFrame& request, uint32_t now, const GainSinks& sinks);

// Answers the six requests from the state of the account playing, on the clock; the sign-in
// month starts on the day of `opening`. `report` hears each claim that paid out.
void answerGifts(GameServer& server, std::shared_ptr<StandInClock> clock, uint32_t opening, StateOf playing,
                 Player player, GainSinks sinks, std::function<void(const std::string&)> report = {});
} // namespace GiftMessages
} // namespace zrntest

#endif

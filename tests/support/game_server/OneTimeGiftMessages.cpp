/*
 * Offers two gifts that each state can claim once. The status methods derive pending, claimable or
 * claimed from the stored flags and, for the next-day gift, the time. Info replies show that
 * status with the rewards, while a claim checks it, marks the gift claimed and pays, all under the
 * state's mutex. The handlers fetch the player's state for each request and report a claim that
 * was paid.
 */
#include "OneTimeGiftMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"
#include "SamplePlayer.h"

namespace zrntest
{
namespace OneTimeGiftMessages
{
namespace
{
constexpr uint16_t kCoin = 1;
constexpr uint16_t kRecruitToken = 1001;
constexpr uint16_t kHammer = 1002;
constexpr uint8_t kDone = 1;
constexpr uint8_t kRefused = 0;

GameFrame claimReply(uint16_t number, bool done)
{
    return BodyWriter().u8(done ? kDone : kRefused).frame(number);
}

// The claim's payment, then its reply; the reply alone when refused.
std::vector<GameFrame> claim(bool claimable, bool& claimed, const std::vector<GiftMessages::Reward>& rewards,
                             uint16_t reply, const GainSinks& sinks)
{
    std::vector<GameFrame> out;
    if (claimable)
    {
        // `claimed` refers to the flag in the state, so setting it here is what turns the next
        // claim into a refusal.
        claimed = true;
        GiftMessages::pay(out, rewards, 1, sinks);
    }
    out.push_back(claimReply(reply, claimable));
    return out;
}
} // namespace

const std::vector<GiftMessages::Reward>& nextDayRewards()
{
    // The info reply and the payment both use this list, so what is shown is what is paid. It is
    // built on first use and lives on, which keeps the returned reference valid.
    static const std::vector<GiftMessages::Reward> rewards = {{kCoin, 20000}, {kRecruitToken, 2}, {kHammer, 3}};
    return rewards;
}

const std::vector<GiftMessages::Reward>& firstRechargeRewards()
{
    static const std::vector<GiftMessages::Reward> rewards = {{kCoin, 50000}, {kRecruitToken, 5}, {kHammer, 5}};
    return rewards;
}

std::shared_ptr<State> State::of(const SamplePlayer& player, uint32_t now)
{
    auto state = std::make_shared<State>();
    const uint32_t today = StandInClock::startOfDay(now);
    const bool newcomer = player.level <= 1;
    // A newcomer waits for the start of the next day. For others the start is that of today, which
    // has already passed, so the gift is claimable at once.
    state->nextDayStart = newcomer ? today + StandInClock::kDaySeconds : today;
    // A player of level 1 with VIP level 2 does not count as recharged; the same VIP level at
    // level 10 does.
    state->recharged = !newcomer && player.vipLevel > 0;
    return state;
}

uint8_t State::nextDayStatus(uint32_t now) const
{
    // Claimed is checked first, since the time condition stays true after the claim. The start
    // second itself already counts as claimable. The caller holds the mutex.
    if (nextDayClaimed)
        return kClaimed;
    return now >= nextDayStart ? kClaimable : kPending;
}

uint8_t State::firstRechargeStatus() const
{
    if (firstRechargeClaimed)
        return kClaimed;
    return recharged ? kClaimable : kPending;
}

GameFrame nextDayInfo(State& state, uint32_t now)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    BodyWriter body;
    // The 1 stands before the single reward list; the start time is sent in every status, also
    // after the claim.
    body.u8(state.nextDayStatus(now)).u32(state.nextDayStart).u16(1);
    GiftMessages::writeRewards(body, nextDayRewards());
    return body.frame(kNextDayInfoReply);
}

std::vector<GameFrame> claimNextDay(State& state, uint32_t now, const GainSinks& sinks)
{
    // Held while the sinks pay, so that check, flag and payment are one step for other requests. A
    // sink must therefore not lock this state again.
    std::lock_guard<std::mutex> lock(state.mutex);
    return claim(state.nextDayStatus(now) == kClaimable, state.nextDayClaimed, nextDayRewards(), kNextDayClaimReply,
                 sinks);
}

GameFrame firstRechargeInfo(State& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    BodyWriter body;
    // Unlike the next-day reply, this one has no time between the status and the reward list.
    body.u8(state.firstRechargeStatus()).u16(1);
    GiftMessages::writeRewards(body, firstRechargeRewards());
    return body.frame(kFirstRechargeInfoReply);
}

std::vector<GameFrame> claimFirstRecharge(State& state, const GainSinks& sinks)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    return claim(state.firstRechargeStatus() == kClaimable, state.firstRechargeClaimed, firstRechargeRewards(),
                 kFirstRechargeClaimReply, sinks);
}

void answerOneTimeGifts(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, GainSinks sinks,
                        std::function<void(const std::string&)> report)
{
    // Runs after the claim has returned, so `report` is called with the state's mutex already
    // released. The frames are passed through unchanged.
    const auto said = [report](const std::vector<GameFrame>& frames, const char* what) {
        // Paid when the reply, which comes last, says so.
        if (report && frames.back().body.at(0) == kDone)
            report(std::string(what) + " claimed");
        return frames;
    };
    // The clock is read at each request, so a pending gift becomes claimable as time passes,
    // without scripting the answer again.
    server.reply(kNextDayInfo, [clock, playing](const GameFrame&) {
        return std::vector<GameFrame>{nextDayInfo(*playing(), clock->now())};
    });
    server.reply(kNextDayClaim, [clock, playing, sinks, said](const GameFrame&) {
        return said(claimNextDay(*playing(), clock->now(), sinks), "next-day gift");
    });
    server.reply(kFirstRechargeInfo,
                 [playing](const GameFrame&) { return std::vector<GameFrame>{firstRechargeInfo(*playing())}; });
    server.reply(kFirstRechargeClaim, [playing, sinks, said](const GameFrame&) {
        return said(claimFirstRecharge(*playing(), sinks), "first-recharge gift");
    });
}
} // namespace OneTimeGiftMessages
} // namespace zrntest

/*
 * Answers two client requests about a once-a-day purchase: one shows the rewards and prices, the
 * other takes the gold and hands over the items. Rewards and prices follow from the VIP level
 * alone, so the info reply and the purchase agree on what is sold. The last purchase day of a role
 * sits in State, while gold and bag belong to the roster's player. Both handlers hold the roster
 * lock throughout and take the state lock inside it; keep that order.
 */
#include "VipGiftMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "StandInClock.h"

#include <ctime>

namespace zrntest
{
namespace VipGiftMessages
{
namespace
{
// Tests for equality, so one stored day per role is enough: a new day number makes the old entry
// stale without any clean-up.
bool boughtOn(State& state, uint32_t roleId, uint32_t today)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    const auto found = state.boughtDay.find(roleId);
    return found != state.boughtDay.end() && found->second == today;
}
} // namespace

// Level 3 gives 1 + 3 / 3 = 2 of item 3801 and 2 * 3 = 6 of item 1002.
std::vector<Reward> rewardsOf(uint8_t vipLevel)
{
    if (vipLevel == 0)
        return {};
    // Energy pills and the common material, more of both at higher levels.
    return {{3801, static_cast<uint16_t>(1 + vipLevel / 3)}, {1002, static_cast<uint16_t>(2 * vipLevel)}};
}

uint32_t fullPriceOf(uint8_t vipLevel)
{
    return 50u * vipLevel;
}

uint32_t priceOf(uint8_t vipLevel)
{
    return 20u * vipLevel;
}

GameFrame info(const SamplePlayer& player, bool boughtToday)
{
    const std::vector<Reward> rewards = rewardsOf(player.vipLevel);
    BodyWriter body;
    body.u8(boughtToday ? 1 : 0).u16(static_cast<uint16_t>(rewards.size()));
    for (const Reward& reward : rewards)
        body.u16(reward.templateId).u32(reward.count);
    body.u16(0).u32(fullPriceOf(player.vipLevel)).u32(priceOf(player.vipLevel));
    return body.frame(kInfoReply);
}

std::vector<GameFrame> draw(SamplePlayer& player, State& state, uint32_t today)
{
    const auto result = [](uint8_t code) { return BodyWriter().u8(code).frame(kDrawReply); };
    const std::vector<Reward> rewards = rewardsOf(player.vipLevel);
    if (rewards.empty())
        return {result(2)};
    if (boughtOn(state, player.roleId, today))
        return {result(1)};
    const uint32_t price = priceOf(player.vipLevel);
    // Widened to 64 bits before adding, so the sum of two large balances cannot wrap to a small
    // one.
    if (uint64_t{player.gold} + player.goldBonus < price)
        return {result(3)};
    std::vector<GameFrame> frames;
    ItemMessages::spendGold(player, price, frames);
    for (const Reward& reward : rewards)
        frames.push_back(ItemMessages::giveItem(player.items, reward.templateId, reward.count));
    {
        // The state lock was released after the check above; the roster lock held by the handler
        // keeps a second purchase of the same player from slipping in between.
        std::lock_guard<std::mutex> lock(state.mutex);
        state.boughtDay[player.roleId] = today;
    }
    frames.push_back(result(0));
    return frames;
}

void answerVipGift(GameServer& server, const PartnerMessages::RosterOf& rosterOf, std::shared_ptr<State> state,
                   Clock clock, Report report)
{
    if (!clock)
        clock = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    server.reply(kInfo, [rosterOf, state, clock](const GameFrame&) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        const bool bought = boughtOn(*state, roster->player.roleId, StandInClock::dayOf(clock()));
        return std::vector<GameFrame>{info(roster->player, bought)};
    });
    server.reply(kDraw, [rosterOf, state, clock, report](const GameFrame&) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        std::vector<GameFrame> frames = draw(roster->player, *state, StandInClock::dayOf(clock()));
        // draw puts its result frame last, so back() holds the result code, and 0 means bought.
        if (report && frames.back().body.at(0) == 0)
            report("vip gift bought at VIP " + std::to_string(roster->player.vipLevel) + " for " +
                   std::to_string(priceOf(roster->player.vipLevel)) + " gold");
        return frames;
    });
}
}
}

/*
 * Plays explore attempts on the roster's player: recovers stamina, spends it, rolls the gains and
 * builds the pushes and the reply. exploreOnce and exploreOnekey do the stamina and the rolls
 * under the roster's mutex, then release it and hand the gains to the sinks. Both share recover,
 * spend, attempt and collect, and roll draws from the seed in State, so the order of rolls shapes
 * the results. answerExplore wraps either function in a handler that looks up the account's state
 * on each request.
 */
#include "ExploreMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>
#include <ctime>

namespace zrntest
{
namespace ExploreMessages
{
namespace
{
constexpr uint16_t kLevelPush = 10107;

uint32_t roll(State& state, uint32_t below)
{
    // The product wraps modulo 2^32 and the seed moves on with each call. The result comes from
    // the upper 16 bits, and below must not be 0.
    state.seed = state.seed * 1103515245u + 12345u;
    return (state.seed >> 16) % below;
}

void recover(SamplePlayer& player, uint32_t now)
{
    settleRecovery(player.discoveryTimes, player.discoveryTimesMax, player.nextDiscoveryTime, now, kRecoverSeconds);
}

void spend(SamplePlayer& player, uint32_t now)
{
    // Leaving a full gauge starts the countdown; below full, the one already running keeps its
    // time. The test has to come before the decrement.
    if (player.discoveryTimes >= player.discoveryTimesMax)
        player.nextDiscoveryTime = now + kRecoverSeconds;
    // The caller makes sure there is a point to spend, as the unsigned count would wrap below 0.
    --player.discoveryTimes;
}

GameFrame staminaPush(const SamplePlayer& player)
{
    return BodyWriter().u16(player.discoveryTimes).u32(player.nextDiscoveryTime).frame(kStaminaPush);
}

// 70 in 100 no critical, then x2, x4, x8 ever rarer.
uint8_t critOf(uint32_t dice)
{
    if (dice < 70)
        return 1;
    if (dice < 90)
        return 2;
    if (dice < 97)
        return 4;
    return 8;
}

// Under the roster's lock.
Gains attempt(State& state)
{
    // At level 20 with a critical of 2, role exp is (10 + 40) * 2 = 100 and partner exp is (20 +
    // 60) * 2 = 160. Coins are 500 to 999 times the critical; the item count of 1 or 2 is not
    // multiplied.
    const uint32_t level = state.roster->player.level;
    Gains gains;
    gains.crit = critOf(roll(state, 100));
    gains.roleExp = (10 + level * 2) * gains.crit;
    gains.partnerExp = (20 + level * 3) * gains.crit;
    gains.coin = (500 + roll(state, 500)) * gains.crit;
    if (roll(state, 100) < 30)
        gains.items.emplace_back(kFinds[roll(state, sizeof(kFinds) / sizeof(kFinds[0]))], 1 + roll(state, 2));
    ++state.attempts;
    return gains;
}

// The pushes of the gains; true when the player's level rose.
bool collect(const Gains& gains, const GainSinks& sinks, std::vector<GameFrame>& out)
{
    GainSinks::into(out, sinks.coin, gains.coin);
    // Marks where the exp sink's frames begin, so that only those are searched for the level push.
    const size_t before = out.size();
    GainSinks::into(out, sinks.exp, gains.roleExp);
    const bool levelled =
        std::any_of(out.begin() + static_cast<long>(before), out.end(), [](const GameFrame& f) { return f.number == kLevelPush; });
    for (const auto& item : gains.items)
        GainSinks::into(out, sinks.item, item.first, item.second);
    return levelled;
}

void writeItems(BodyWriter& body, const Gains& gains)
{
    body.u16(static_cast<uint16_t>(gains.items.size()));
    for (const auto& item : gains.items)
        body.u16(item.first).u32(item.second);
}

void writeNumbers(BodyWriter& body, const Gains& gains)
{
    // No critical is 1 in the sums but goes out as 0.
    body.u32(gains.roleExp).u32(gains.partnerExp).u32(gains.coin).u8(gains.crit == 1 ? 0 : gains.crit);
}

uint32_t wallClock()
{
    return static_cast<uint32_t>(std::time(nullptr));
}
} // namespace

std::shared_ptr<State> stateOn(const std::shared_ptr<PartnerMessages::Roster>& roster)
{
    auto state = std::make_shared<State>();
    state->roster = roster;
    return state;
}

std::vector<GameFrame> exploreOnce(State& state, uint32_t now, const GainSinks& sinks)
{
    std::vector<GameFrame> out;
    Gains gains;
    {
        // The block ends the lock before collect runs, because a sink that locks the same mutex
        // would otherwise deadlock.
        std::lock_guard<std::mutex> lock(state.roster->mutex);
        SamplePlayer& player = state.roster->player;
        recover(player, now);
        if (player.discoveryTimes == 0)
            return {BodyWriter().u8(3).frame(kExploreReply)};
        spend(player, now);
        gains = attempt(state);
        out.push_back(staminaPush(player));
    }
    collect(gains, sinks, out);
    BodyWriter body;
    body.u8(1);
    writeItems(body, gains);
    writeNumbers(body, gains);
    out.push_back(body.frame(kExploreReply));
    return out;
}

std::vector<GameFrame> exploreOnekey(State& state, uint32_t now, const GainSinks& sinks)
{
    std::vector<GameFrame> out;
    std::vector<Gains> made;
    uint16_t left = 0;
    {
        std::lock_guard<std::mutex> lock(state.roster->mutex);
        SamplePlayer& player = state.roster->player;
        if (player.vipLevel < player.gates.autoFlowerVip)
            return {BodyWriter().u8(4).u16(0).frame(kOnekeyReply)};
        recover(player, now);
        // Fixed before the loop, since spend lowers the stamina. With none left this is 0, and the
        // reply carries result 3 and an empty list.
        const uint16_t rounds = std::min(player.discoveryTimes, kOnekeyRounds);
        for (uint16_t i = 0; i < rounds; ++i)
        {
            spend(player, now);
            made.push_back(attempt(state));
        }
        left = player.discoveryTimes;
        out.push_back(staminaPush(player));
    }
    bool levelled = false;
    // collect stands first in the condition so that it runs for each attempt; after levelled it
    // would be skipped once the level had risen.
    for (const Gains& gains : made)
        levelled = collect(gains, sinks, out) || levelled;
    BodyWriter body;
    // A level rise hides used-up stamina: with both true the result is 2.
    body.u8(levelled ? 2 : left == 0 ? 3 : 1).u16(static_cast<uint16_t>(made.size()));
    for (const Gains& gains : made)
    {
        writeNumbers(body, gains);
        writeItems(body, gains);
    }
    out.push_back(body.frame(kOnekeyReply));
    return out;
}

void applyTo(State& state, SamplePlayer& player, uint32_t now)
{
    std::lock_guard<std::mutex> lock(state.roster->mutex);
    recover(state.roster->player, now);
    // The player passed in is a separate record that receives the roster's values; the lock guards
    // the roster's side.
    player.discoveryTimes = state.roster->player.discoveryTimes;
    player.nextDiscoveryTime = state.roster->player.nextDiscoveryTime;
}

void answerExplore(GameServer& server, const StateOf& playing, const GainSinks& sinks, Clock clock, const Report& report)
{
    if (!clock)
        clock = wallClock;
    const auto answer = [playing, sinks, clock, report](decltype(&exploreOnce) explore, const char* what) {
        return [=](const GameFrame&) {
            const std::shared_ptr<State> state = playing();
            std::vector<GameFrame> frames = explore(*state, clock(), sinks);
            if (report)
            {
                // The explore has released the lock by now, so it is taken again to read the
                // stamina. The report runs under it and must not lock the roster itself.
                std::lock_guard<std::mutex> lock(state->roster->mutex);
                report(std::string(what) + ", " + std::to_string(state->roster->player.discoveryTimes) + " stamina left");
            }
            return frames;
        };
    };
    server.reply(kExplore, answer(exploreOnce, "explored once"));
    server.reply(kOnekey, answer(exploreOnekey, "explored in one key"));
}
}
}

/*
 * Runs both lotteries on one account state. A draw checks the event, settles the day, checks the
 * tries left, takes the cost, rolls the prize and pays it, and each refusal returns before
 * anything has been taken. Pushes collect in the order they happen and the draw reply comes last.
 * The info reply settles the day in the same way, so either request can be the first of a new day.
 */
#include "LuckyMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"

#include <algorithm>

namespace zrntest
{
namespace LuckyMessages
{
namespace
{
GameFrame result(uint8_t code)
{
    return BodyWriter().u8(code).frame(kDrawReply);
}

// Both ends are included. The distribution needs low <= high, so a smaller high is raised to low
// and the result is then low itself. The caller holds the state's mutex, because each roll
// advances the shared generator.
uint32_t winBetween(State& state, uint32_t low, uint32_t high)
{
    return std::uniform_int_distribution<uint32_t>(low, std::max(low, high))(state.generator);
}

// The prize goes to the gold, which is pushed.
void addGold(Purse& purse, uint32_t gold, std::vector<GameFrame>& frames)
{
    // The push carries the new total, not the amount won: 100 gold and a prize of 60 push 160.
    PurseValues values = purse.values();
    values.gold += gold;
    purse.set(values);
    frames.push_back(BodyWriter().u32(values.gold).frame(Purse::kGoldPush));
}
} // namespace

std::shared_ptr<State> State::of(const SamplePlayer& player)
{
    auto state = std::make_shared<State>();
    // The same role id gives the same sequence of prizes, as long as the draws come in the same
    // order.
    state->generator.seed(static_cast<uint32_t>(player.roleId));
    return state;
}

void State::settleDay(uint32_t today)
{
    // Any different day resets the counts, an earlier one too. The broken eggs and the generator
    // carry over. The caller must hold the mutex.
    if (day == today)
        return;
    day = today;
    offeringsLeft = kOfferingsPerDay;
    breaksLeft = kBreaksPerDay;
}

uint32_t State::offeringCost() const
{
    // The ladder index is the number of offerings already made: 5 left gives index 0 and 20 gold,
    // 2 left gives index 3 and 200. With 0 left the index would be 5, one past the end, so it is
    // held at 4 and the cost stays 500.
    const uint16_t done = static_cast<uint16_t>(kOfferingsPerDay - std::min(offeringsLeft, kOfferingsPerDay));
    return kOfferingCosts[std::min<uint16_t>(done, kOfferingsPerDay - 1)];
}

GameFrame infoFrame(const ActivitySchedule& schedule, State& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(schedule.clock()->today());
    BodyWriter body;
    // The closing 2 counts the event blocks that follow, so a further event needs it raised. Both
    // blocks are written even when their event is closed.
    body.u8(schedule.isOpen(kMammon) ? 1 : 0).u8(schedule.isOpen(kBreakEgg) ? 1 : 0).u16(2);
    const uint32_t cost = state.offeringCost();
    body.u16(kMammon).u8(1).u32(schedule.startOf(kMammon)).u32(schedule.endOf(kMammon));
    body.u16(kOfferingsPerDay).u16(state.offeringsLeft).u32(cost).u32(cost * 3).u8(0);
    body.u16(kBreakEgg).u8(2).u32(schedule.startOf(kBreakEgg)).u32(schedule.endOf(kBreakEgg));
    body.u16(kBreaksPerDay).u16(state.breaksLeft).u32(kBreakCost).u32(kBreakMaxGold).u8(state.eggControl);
    return body.frame(kInfoReply);
}

std::vector<GameFrame> draw(const ActivitySchedule& schedule, State& state, Purse& purse,
                            PartnerMessages::Roster& roster, const GameFrame& request,
                            const std::function<void(const std::string&)>& report)
{
    BodyReader in(request.body);
    const uint16_t activity = in.u16();
    // A body too short for the id, an unknown activity and a closed event share one answer, given
    // before the state is locked or the day settled.
    if (!in.ok() || (activity != kMammon && activity != kBreakEgg) || !schedule.isOpen(activity))
        return {result(kOver)};
    // Held until the reply is built, so two draws cannot use the same last try. A break takes the
    // roster's mutex after this one; other code that needs both must keep that order.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(schedule.clock()->today());
    std::vector<GameFrame> frames;
    uint32_t won = 0;
    uint32_t nextMax = 0;
    uint32_t nextCost = 0;
    if (activity == kMammon)
    {
        if (state.offeringsLeft == 0)
            return {result(kNoTimes)};
        // Read before the count drops, since the cost depends on it. The first offering costs 20
        // and wins 20 to 60; with 4 left the reply then announces 50 as the next cost and 150 as
        // the next maximum.
        const uint32_t cost = state.offeringCost();
        if (!purse.spendGold(cost, &frames))
            return {result(kNoGold)};
        --state.offeringsLeft;
        won = winBetween(state, cost, cost * 3);
        nextCost = state.offeringCost();
        nextMax = nextCost * 3;
    }
    else
    {
        if (state.breaksLeft == 0)
            return {result(kNoTimes)};
        std::lock_guard<std::mutex> bag(roster.mutex);
        std::vector<SampleItem>& items = roster.player.items;
        // A worn hammer does not count. The search comes before the payment so that a missing
        // hammer costs no gold, and the roster stays locked so that the iterator is still valid
        // when the item is taken.
        auto hammer = std::find_if(items.begin(), items.end(), [](const SampleItem& item) {
            return item.templateId == kHammer && item.wearerUid == 0 && item.count > 0;
        });
        if (hammer == items.end())
            return {result(kNoItem)};
        if (!purse.spendGold(kBreakCost, &frames))
            return {result(kNoGold)};
        frames.push_back(ItemMessages::takeItem(items, hammer->uid, 1));
        --state.breaksLeft;
        // One egg more of the three is broken; a full set starts again.
        state.eggControl = static_cast<uint8_t>((state.eggControl << 1) | 1);
        // The mask runs 1, 3, 7, and 7 is cleared at once, so after the third break the info reply
        // shows 0 again.
        if (state.eggControl == 7)
            state.eggControl = 0;
        // One break in five is a big prize.
        won = winBetween(state, 0, 4) == 0 ? winBetween(state, 300, kBreakMaxGold) : winBetween(state, 20, 120);
        nextCost = kBreakCost;
        nextMax = kBreakMaxGold;
    }
    addGold(purse, won, frames);
    frames.push_back(BodyWriter().u8(kDrawn).u16(activity).u32(nextMax).u32(won).u32(nextCost).frame(kDrawReply));
    if (report)
        report((activity == kMammon ? "god of wealth gave " : "golden egg gave ") + std::to_string(won) + " gold");
    return frames;
}

void answerLucky(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing, PurseOf purse,
                 PartnerMessages::RosterOf rosterOf, std::function<void(const std::string&)> report)
{
    server.reply(kInfoRequest, [schedule, playing](const GameFrame&) {
        return std::vector<GameFrame>{infoFrame(*schedule, *playing())};
    });
    // The account's state, purse and roster are looked up for each request. The returned pointers
    // live until draw() has finished, which keeps the objects behind its references alive.
    server.reply(kDrawRequest, [schedule, playing, purse, rosterOf, report](const GameFrame& request) {
        return draw(*schedule, *playing(), *purse(), *rosterOf(), request, report);
    });
}
}
}

/*
 * Serves two timed meals a day, each with a portion of energy and one of vigour that an account
 * can take once. answerDinner registers one handler for the meal list and one for taking; both
 * fetch the State of the account playing. infoFrame and take lock that State and settle its day
 * before they read the taken flags. take finds the open meal, lets the Gain raise the gauge, and
 * marks the portion only if the Gain returned a push.
 */
#include "DinnerMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "Purse.h"

namespace zrntest
{
namespace DinnerMessages
{
namespace
{
constexpr uint16_t kEnergyPush = 10114;
constexpr uint16_t kVigourPush = 10115;
constexpr uint32_t kHour = 3600;
} // namespace

const std::vector<Meal>& meals()
{
    // A meal's index here is also its row in State::taken, which has two rows, so a third meal
    // needs a larger array.
    static const std::vector<Meal> kMeals = {{1, 12 * kHour, 14 * kHour}, {2, 18 * kHour, 20 * kHour}};
    return kMeals;
}

void State::settleDay(uint32_t today)
{
    // The flags are kept while the day stays the same; any other day number clears them, even an
    // earlier one.
    if (day == today)
        return;
    day = today;
    for (auto& meal : taken)
        meal[0] = meal[1] = false;
}

Gain gainOn(std::function<std::shared_ptr<Purse>()> purseOf, uint16_t energyCap, uint16_t vigourCap)
{
    return [purseOf, energyCap, vigourCap](uint8_t what, uint8_t portion) -> std::optional<GameFrame> {
        const std::shared_ptr<Purse> purse = purseOf();
        PurseValues values = purse->values();
        // The reference points into the local values, so the purse stays unchanged until set is
        // called.
        uint16_t& gauge = what == kEnergy ? values.energy : values.discoveryTimes;
        const uint16_t cap = what == kEnergy ? energyCap : vigourCap;
        // The sum is computed as int and cannot wrap. A portion fits whole or is refused: with a
        // cap of 100, 70 + 30 passes and 71 + 30 does not.
        if (gauge + portion > cap)
            return std::nullopt;
        gauge = static_cast<uint16_t>(gauge + portion);
        // A full gauge recovers no more.
        if (what == kEnergy && gauge >= cap)
            values.nextEnergyTime = 0;
        if (what == kVigour && gauge >= cap)
            values.nextDiscoveryTime = 0;
        purse->set(values);
        if (what == kEnergy)
            return BodyWriter().u16(values.energy).u32(values.nextEnergyTime).frame(kEnergyPush);
        return BodyWriter().u16(values.discoveryTimes).u32(values.nextDiscoveryTime).frame(kVigourPush);
    };
}

GameFrame infoFrame(const StandInClock& clock, State& state)
{
    const uint32_t now = clock.now();
    const uint32_t day = StandInClock::startOfDay(now);
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(StandInClock::dayOf(now));
    BodyWriter body;
    body.u16(static_cast<uint16_t>(meals().size()));
    for (std::size_t i = 0; i < meals().size(); ++i)
    {
        const Meal& meal = meals()[i];
        const uint32_t start = day + meal.opensAt;
        const uint32_t end = day + meal.closesAt;
        const bool open = start <= now && now <= end;
        // Taken wins over open, so a taken lunch shows 2 all day, while an untaken one goes from 0
        // to 1 at 12:00 and back to 0 after 14:00.
        const auto stateOf = [&](int what) -> uint8_t { return state.taken[i][what] ? 2 : open ? 1 : 0; };
        body.u8(meal.type).u32(start).u32(end).u8(kEnergyPortion).u8(kVigourPortion).u8(stateOf(0)).u8(stateOf(1));
    }
    return body.frame(kInfoReply);
}

std::vector<GameFrame> take(const StandInClock& clock, State& state, const GameFrame& request, const Gain& gain)
{
    BodyReader in(request.body);
    const uint8_t what = in.u8();
    const GameFrame refused = BodyWriter().u8(0).frame(kTakeReply);
    if (!in.ok() || (what != kEnergy && what != kVigour))
        return {refused};
    const uint32_t now = clock.now();
    const uint32_t day = StandInClock::startOfDay(now);
    // Held through the gain, so two requests cannot both find the same portion untaken.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(StandInClock::dayOf(now));
    for (std::size_t i = 0; i < meals().size(); ++i)
    {
        const Meal& meal = meals()[i];
        if (now < day + meal.opensAt || now > day + meal.closesAt)
            continue;
        bool& taken = state.taken[i][what - 1];
        if (taken)
            return {refused};
        const std::optional<GameFrame> push = gain(what, what == kEnergy ? kEnergyPortion : kVigourPortion);
        if (!push)
            return {refused};
        // Set after the gain, so a refusal at the cap leaves the portion for a later try.
        taken = true;
        return {*push, BodyWriter().u8(1).u8(meal.type).u8(what).frame(kTakeReply)};
    }
    return {refused};
}

void answerDinner(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, Gain gain, Report report)
{
    server.reply(kInfo, [clock, playing](const GameFrame&) { return std::vector<GameFrame>{infoFrame(*clock, *playing())}; });
    server.reply(kTake, [clock, playing, gain, report](const GameFrame& request) {
        // A refusal is a single frame, so two frames mean a portion was taken.
        std::vector<GameFrame> frames = take(*clock, *playing(), request, gain);
        // Taken: the gauge's push (u16 new value first), then the reply.
        if (report && frames.size() == 2)
        {
            BodyReader in(frames[0].body);
            const uint16_t value = in.u16();
            report(std::string(frames[1].body[2] == kEnergy ? "meal energy " : "meal vigour ") +
                   std::to_string(frames[1].body[2] == kEnergy ? kEnergyPortion : kVigourPortion) + " taken: " +
                   std::to_string(value));
        }
        return frames;
    });
}
}
}

#include "ActivityMessages.h"

#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>

namespace zrntest
{
namespace
{
constexpr uint32_t kDay = StandInClock::kDaySeconds;
constexpr uint16_t kGoldItem = 2;
constexpr uint16_t kRecruitToken = 1001;
} // namespace

ActivitySchedule::ActivitySchedule(std::shared_ptr<StandInClock> clock)
    : m_clock(std::move(clock)), m_opening(StandInClock::startOfDay(m_clock->now()))
{
}

void ActivitySchedule::add(uint16_t id, uint32_t opensAfter, uint32_t lasts)
{
    const uint32_t start = m_opening + opensAfter;
    const uint32_t end = lasts == kForever || lasts > kForever - start ? kForever : start + lasts;
    m_entries.push_back(Entry{id, start, end});
}

const ActivitySchedule::Entry* ActivitySchedule::find(uint16_t id) const
{
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

uint32_t ActivitySchedule::startOf(uint16_t id) const
{
    const Entry* entry = find(id);
    return entry ? entry->start : 0;
}

uint32_t ActivitySchedule::endOf(uint16_t id) const
{
    const Entry* entry = find(id);
    return entry ? entry->end : 0;
}

bool ActivitySchedule::isOpenAt(uint16_t id, uint32_t time) const
{
    const Entry* entry = find(id);
    return entry && entry->start <= time && time < entry->end;
}

std::vector<uint16_t> ActivitySchedule::openIdsAt(uint32_t time) const
{
    std::vector<uint16_t> ids;
    for (const Entry& entry : m_entries)
        if (entry.start <= time && time < entry.end &&
            std::find(ids.begin(), ids.end(), entry.id) == ids.end())
            ids.push_back(entry.id);
    return ids;
}

GameFrame ActivitySchedule::listFrame() const
{
    const std::vector<uint16_t> ids = openIds();
    BodyWriter body;
    body.u16(static_cast<uint16_t>(ids.size()));
    for (uint16_t id : ids)
        body.u16(id);
    return body.frame(kListPush);
}

namespace ActivityMessages
{
std::shared_ptr<ActivitySchedule> sampleSchedule(std::shared_ptr<StandInClock> clock)
{
    auto schedule = std::make_shared<ActivitySchedule>(std::move(clock));
    schedule->add(kLimitedDraw, 0, 3 * kDay);
    schedule->add(kPointsDraw, 0, 7 * kDay);
    schedule->add(kFestival, 0, 7 * kDay);
    // The daily gifts, always: sign-in, login reward, level gift, online gift.
    schedule->add(10004, 0, ActivitySchedule::kForever);
    schedule->add(10003, 0, ActivitySchedule::kForever);
    schedule->add(10001, 0, ActivitySchedule::kForever);
    schedule->add(10002, 0, ActivitySchedule::kForever);
    return schedule;
}

std::shared_ptr<State> State::of(const SamplePlayer& player)
{
    auto state = std::make_shared<State>();
    if (player.roleId == SamplePlayer::first().roleId)
        state->points = {{kLimitedPointsType, 120}, {kPointsDrawType, 40}};
    return state;
}

void State::settleDay(uint32_t today)
{
    if (day == today)
        return;
    day = today;
    freeDraws[0] = freeDraws[1] = kFreeDrawsPerDay;
}

GameFrame pointsFrame(State& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    BodyWriter body;
    body.u16(static_cast<uint16_t>(state.points.size()));
    for (const auto& [type, points] : state.points)
        body.u16(type).u32(points);
    return body.frame(kPointsReply);
}

GameFrame qixiaFrame(const ActivitySchedule& schedule, State& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(schedule.clock()->today());
    BodyWriter body;
    body.u8(schedule.isOpen(kLimitedDraw) ? 1 : 0).u8(schedule.isOpen(kPointsDraw) ? 1 : 0).u16(2);
    // The limited draw ranks its points: the first place, then 2-3 and 4-10 get gold and tokens.
    body.u32(kLimitedDraw).u8(1);
    body.u32(schedule.startOf(kLimitedDraw)).u32(schedule.endOf(kLimitedDraw)).u16(kLimitedPointsType).u16(0);
    body.u32(state.freeDraws[0]).u16(kOneDrawCost).u16(kTenDrawCost);
    body.str("限时招侠：每次招募得积分，积分排名前十可得奖励。").u16(kLimitedPartner).u16(0);
    const uint16_t tiers[][3] = {{1, 1, 3000}, {2, 3, 1500}, {4, 10, 500}};
    body.u16(3);
    for (const auto& tier : tiers)
        body.u16(tier[0]).u16(tier[1]).u16(2).u16(kGoldItem).u32(tier[2]).u16(kRecruitToken).u32(tier[0] == 1 ? 10 : 5).u16(0);
    body.u32(kPointsDraw).u8(2);
    body.u32(schedule.startOf(kPointsDraw)).u32(schedule.endOf(kPointsDraw)).u16(kPointsDrawType).u16(0);
    body.u32(state.freeDraws[1]).u16(kOneDrawCost).u16(kTenDrawCost);
    body.str("积分招侠：招募所得积分可在福利中兑换奖励。").u16(kPointsPartner).u16(0).u16(0);
    return body.frame(kQixiaInfoReply);
}

void answerActivities(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing)
{
    // The state that asked for the partner-draw event last: the clock's pushes are its.
    auto last = std::make_shared<std::shared_ptr<State>>();
    auto lastMutex = std::make_shared<std::mutex>();
    server.reply(kPointsRequest, [schedule, playing](const GameFrame&) {
        return std::vector<GameFrame>{pointsFrame(*playing()), schedule->listFrame()};
    });
    server.reply(kQixiaInfoRequest, [schedule, playing, last, lastMutex](const GameFrame&) {
        std::shared_ptr<State> state = playing();
        {
            std::lock_guard<std::mutex> lock(*lastMutex);
            *last = state;
        }
        return std::vector<GameFrame>{qixiaFrame(*schedule, *state)};
    });
    GameServer* target = &server;
    const std::weak_ptr<ActivitySchedule> weak = schedule;
    schedule->clock()->onMoved([target, weak, last, lastMutex](uint32_t before, uint32_t after) {
        const std::shared_ptr<ActivitySchedule> moved = weak.lock();
        if (!moved)
            return;
        if (moved->openIdsAt(before) == moved->openIdsAt(after) &&
            StandInClock::dayOf(before) == StandInClock::dayOf(after))
            return;
        std::shared_ptr<State> state;
        {
            std::lock_guard<std::mutex> lock(*lastMutex);
            state = *last;
        }
        if (state)
            target->push(qixiaFrame(*moved, *state));
        target->push(moved->listFrame());
    });
}
}
}

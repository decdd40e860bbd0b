/*
 * Plays the server's side of the timed activities: a schedule of windows on a shared clock, the
 * points and free draws in a State, and the frames that report them. A draw takes a free draw or
 * gold, adds partners and points, and the points of the limited draw set the player's place among
 * generated rivals. The two answer functions tie this to a GameServer, and a clock move across a
 * day or a window's edge pushes new frames. The roster's mutex guards the player and the state's
 * mutex the points and free draws; where both are held, the roster's is taken first.
 */
#include "ActivityMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "RecruitMessages.h"
#include "GameServer.h"

#include <algorithm>
#include <string>

namespace zrntest
{
namespace
{
constexpr uint32_t kDay = StandInClock::kDaySeconds;
constexpr uint16_t kGoldItem = 2;
constexpr uint16_t kRecruitToken = 1001;
} // namespace

// Windows count from the start of the day the schedule is made, not from the moment. The opening
// is read through m_clock because the argument has been moved from, so m_clock must stay declared
// before m_opening.
ActivitySchedule::ActivitySchedule(std::shared_ptr<StandInClock> clock)
    : m_clock(std::move(clock)), m_opening(StandInClock::startOfDay(m_clock->now()))
{
}

void ActivitySchedule::add(uint16_t id, uint32_t opensAfter, uint32_t lasts)
{
    const uint32_t start = m_opening + opensAfter;
    // An end that would pass kForever is held at kForever. A start of 1000 lasting 300 ends at
    // 1300.
    const uint32_t end = lasts == kForever || lasts > kForever - start ? kForever : start + lasts;
    m_entries.push_back(Entry{id, start, end});
}

const ActivitySchedule::Entry* ActivitySchedule::find(uint16_t id) const
{
    // The first entry added with an id answers for it in startOf, endOf and isOpenAt; openIdsAt
    // looks at every entry.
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
    // The start belongs to the window and the end does not: from 1000 to 1300, 1299 is open and
    // 1300 closed.
    return entry && entry->start <= time && time < entry->end;
}

std::vector<uint16_t> ActivitySchedule::openIdsAt(uint32_t time) const
{
    std::vector<uint16_t> ids;
    // Ids come in the order they were added, once each even if their windows overlap.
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
    schedule->add(10010, 0, 7 * kDay); // god of wealth, the first week
    schedule->add(10011, 0, 7 * kDay); // golden eggs, the first week
    // Closes four days before the points draw, so a clock moved between the two ends shows one
    // open without the other.
    schedule->add(kLimitedDraw, 0, 3 * kDay);
    schedule->add(kPointsDraw, 0, 7 * kDay);
    // The daily gifts, always: sign-in, login reward, level gift, online gift.
    schedule->add(10004, 0, ActivitySchedule::kForever);
    schedule->add(10003, 0, ActivitySchedule::kForever);
    schedule->add(10001, 0, ActivitySchedule::kForever);
    schedule->add(10002, 0, ActivitySchedule::kForever);
    // The VIP gift and the open-server fund, always.
    schedule->add(10005, 0, ActivitySchedule::kForever);
    schedule->add(10009, 0, ActivitySchedule::kForever);
    schedule->add(kFestival, 0, 7 * kDay);
    schedule->add(kMealEnergy, 0, ActivitySchedule::kForever);
    schedule->add(kMonthCard, 0, ActivitySchedule::kForever);
    schedule->add(kToyDiscount, 0, 2 * kDay);
    schedule->add(kDoubleRecharge, 0, 5 * kDay);
    return schedule;
}

std::shared_ptr<State> State::of(const SamplePlayer& player)
{
    auto state = std::make_shared<State>();
    // The first sample player starts with 120 limited points, which ranking() puts seventh,
    // between the generated 150 and 90. Others start without points and so unranked.
    if (player.roleId == SamplePlayer::first().roleId)
        state->points = {{kLimitedPointsType, 120}, {kPointsDrawType, 40}};
    return state;
}

void State::settleDay(uint32_t today)
{
    // The caller holds the state's mutex. A different day in either direction refills both counts,
    // and unused draws do not add up.
    if (day == today)
        return;
    day = today;
    freeDraws[0] = freeDraws[1] = kFreeDrawsPerDay;
}

GameFrame pointsFrame(State& state)
{
    // Locks the state itself, as qixiaFrame and qixiaDraw do, so the caller must not hold the
    // mutex. ranking() and qixiaRanking leave the locking to their caller.
    std::lock_guard<std::mutex> lock(state.mutex);
    BodyWriter body;
    body.u16(static_cast<uint16_t>(state.points.size()));
    for (const auto& [type, points] : state.points)
        body.u16(type).u32(points);
    return body.frame(kPointsReply);
}

GameFrame doubleRechargeFrame(const ActivitySchedule& schedule)
{
    return BodyWriter().u8(schedule.isOpen(kDoubleRecharge) ? 1 : 0).frame(kDoubleRechargePush);
}

GameFrame qixiaFrame(const ActivitySchedule& schedule, State& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    // Settled before the counts are written, so the first frame of a new day shows the refilled
    // draws.
    state.settleDay(schedule.clock()->today());
    BodyWriter body;
    body.u8(schedule.isOpen(kLimitedDraw) ? 1 : 0).u8(schedule.isOpen(kPointsDraw) ? 1 : 0).u16(2);
    // The limited draw ranks its points: the first place, then 2-3 and 4-10 get gold and tokens.
    uint16_t place = 0;
    // Just the place is used, and it depends on the score alone, so which player is passed makes
    // no difference.
    ranking(state, SamplePlayer::first(), &place);
    body.u32(kLimitedDraw).u8(1);
    body.u32(schedule.startOf(kLimitedDraw)).u32(schedule.endOf(kLimitedDraw)).u16(kLimitedPointsType).u16(place);
    body.u32(state.freeDraws[0]).u16(kOneDrawCost).u16(kTenDrawCost);
    body.str("限时招侠：每次招募得积分，积分排名前十可得奖励。").u16(kLimitedPartner).u16(0);
    // First place, last place and gold of each tier. The second one reads: places 2 to 3 get 1500
    // gold and 5 tokens. The counts written around them, 3 tiers and 2 rewards each, must change
    // along with the data.
    const uint16_t tiers[][3] = {{1, 1, 3000}, {2, 3, 1500}, {4, 10, 500}};
    body.u16(3);
    for (const auto& tier : tiers)
        body.u16(tier[0]).u16(tier[1]).u16(2).u16(kGoldItem).u32(tier[2]).u16(kRecruitToken).u32(tier[0] == 1 ? 10 : 5).u16(0);
    body.u32(kPointsDraw).u8(2);
    // The same layout as the block above, with place 0 because these points are not ranked, and
    // with 0 tiers at the end.
    body.u32(schedule.startOf(kPointsDraw)).u32(schedule.endOf(kPointsDraw)).u16(kPointsDrawType).u16(0);
    body.u32(state.freeDraws[1]).u16(kOneDrawCost).u16(kTenDrawCost);
    body.str("积分招侠：招募所得积分可在福利中兑换奖励。").u16(kPointsPartner).u16(kPointsExchange).u16(0);
    return body.frame(kQixiaInfoReply);
}

const std::vector<RankRow>& generatedRanking()
{
    // Keep the scores falling: ranking() inserts the player before the first row whose score is
    // not higher.
    static const std::vector<RankRow> rows = {
        {900001, 1, 0, 1, 42, "云岫客", 900}, {900002, 0, 0, 2, 38, "霜月", 640},
        {900003, 1, 0, 3, 35, "墨尘", 480},   {900004, 0, 0, 4, 33, "青萝", 300},
        {900005, 1, 0, 5, 30, "铁砚生", 220}, {900006, 1, 0, 6, 28, "苍梧", 150},
        {900007, 0, 0, 7, 26, "绿绮", 90},    {900008, 1, 0, 8, 25, "石骨", 60},
        {900009, 0, 0, 9, 22, "小寒", 30},    {900010, 1, 0, 10, 20, "木樨", 20},
        {900011, 1, 0, 11, 18, "远山", 10},
    };
    return rows;
}

std::vector<RankRow> ranking(const State& state, const SamplePlayer& player, uint16_t* place)
{
    const auto points = state.points.find(kLimitedPointsType);
    const uint32_t score = points == state.points.end() ? 0 : points->second;
    std::vector<RankRow> rows;
    const bool ranked = score > 0;
    bool placed = false;
    if (place)
        *place = 0;
    for (const RankRow& row : generatedRanking())
    {
        // A tie goes to the player: 300 points take fourth place, ahead of the generated row with
        // 300.
        if (ranked && !placed && score >= row.score)
        {
            rows.push_back(RankRow{player.roleId, player.isMale, player.title, 1, player.level, player.roleName, score});
            placed = true;
            // A place beyond kRankedPlaces is not reported, so 0 means unranked.
            if (place && rows.size() <= kRankedPlaces)
                *place = static_cast<uint16_t>(rows.size());
        }
        rows.push_back(row);
    }
    // A score under the lowest generated one, 10, met no row in the loop and goes last.
    if (ranked && !placed)
    {
        rows.push_back(RankRow{player.roleId, player.isMale, player.title, 1, player.level, player.roleName, score});
        if (place && rows.size() <= kRankedPlaces)
            *place = static_cast<uint16_t>(rows.size());
    }
    // Cut after the merge, since the player's row pushes the lower ones down.
    if (rows.size() > kRankedPlaces)
        rows.resize(kRankedPlaces);
    return rows;
}

namespace
{
GameFrame drawResult(uint32_t activityId, uint8_t kind, uint8_t result)
{
    // The same three leading fields as a successful reply, so answerQixiaDraws can read the result
    // from either.
    return BodyWriter().u32(activityId).u8(kind).u8(result).frame(kQixiaDrawReply);
}
} // namespace

std::vector<GameFrame> qixiaDraw(const ActivitySchedule& schedule, State& state, SamplePlayer& player,
                                 const GameFrame& request)
{
    BodyReader in(request.body);
    const uint32_t activityId = in.u32();
    const uint8_t kind = in.u8();
    // The full 32-bit id is compared before it is narrowed for isOpen, so a larger number cannot
    // be cut down to a valid id. A body too short to read is answered as closed too.
    if (!in.ok() || kind > 1 || (activityId != kLimitedDraw && activityId != kPointsDraw) ||
        !schedule.isOpen(static_cast<uint16_t>(activityId)))
        return {drawResult(activityId, kind, kQixiaClosed)};
    // The caller already holds the roster's mutex, which covers the player changed below.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleDay(schedule.clock()->today());
    const int sub = activityId == kLimitedDraw ? 0 : 1;
    std::vector<GameFrame> frames;
    // A free draw pays for a single draw; ten at once cost gold even when free draws are left.
    if (kind == 0 && state.freeDraws[sub] > 0)
        --state.freeDraws[sub];
    else
    {
        const uint32_t price = kind == 0 ? kOneDrawCost : kTenDrawCost;
        // Summed in 64 bits so that two large balances do not wrap. The refusal returns before
        // gold, partners or points change.
        if (uint64_t{player.gold} + player.goldBonus < price)
            return {drawResult(activityId, kind, kQixiaGoldShort)};
        ItemMessages::spendGold(player, price, frames);
    }
    const int count = kind == 0 ? 1 : 10;
    const std::vector<uint16_t> types = RecruitMessages::drawInto(player, state.seed, count, frames);
    const uint16_t type = sub == 0 ? kLimitedPointsType : kPointsDrawType;
    // A type without points yet starts at 0.
    uint32_t& points = state.points[type];
    points += kPointsPerDraw * static_cast<uint32_t>(count);
    frames.push_back(BodyWriter().u16(type).u32(points).frame(kPointsPush));
    uint16_t place = 0;
    // Ranked after the points are added, so the reply carries the new place.
    ranking(state, player, &place);
    BodyWriter reply;
    reply.u32(activityId).u8(kind).u8(kQixiaDrawn).u32(state.freeDraws[sub]).u16(sub == 0 ? place : 0);
    reply.u16(static_cast<uint16_t>(types.size()));
    for (uint16_t drawn : types)
        reply.u8(2).u16(drawn).u16(1);
    // The reply must stay the last frame: answerQixiaDraws reads it back from there.
    frames.push_back(reply.frame(kQixiaDrawReply));
    return frames;
}

// The id is echoed, but the rows are those of the limited draw whichever id is asked for. The
// caller holds the state's mutex.
GameFrame qixiaRanking(const State& state, const SamplePlayer& player, const GameFrame& request)
{
    BodyReader in(request.body);
    const uint32_t activityId = in.u32();
    std::vector<RankRow> rows = ranking(state, player);
    BodyWriter body;
    body.u32(activityId).u8(0).u16(static_cast<uint16_t>(rows.size()));
    uint16_t place = 0;
    for (const RankRow& row : rows)
        body.u32(row.roleId).u8(row.male).u8(row.title).u32(row.head).u16(row.level).str(row.name).u32(row.score).u16(++place);
    return body.frame(kQixiaRankReply);
}

void answerQixiaDraws(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing,
                      PartnerMessages::RosterOf rosterOf, Report report)
{
    server.reply(kQixiaDraw, [schedule, playing, rosterOf, report](const GameFrame& request) {
        // Asked anew at each request, so the answer follows whoever is playing then.
        const std::shared_ptr<State> state = playing();
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        // Held until the frames are returned, since qixiaDraw changes the player in the roster.
        std::lock_guard<std::mutex> lock(roster->mutex);
        std::vector<GameFrame> frames = qixiaDraw(*schedule, *state, roster->player, request);
        BodyReader reply(frames.back().body);
        const uint32_t activityId = reply.u32();
        const unsigned kind = reply.u8();
        const unsigned result = reply.u8();
        if (report && reply.ok() && result == kQixiaDrawn)
        {
            const uint32_t freeDraws = reply.u32();
            // Skips the place. These reads follow the field order in which qixiaDraw wrote the
            // reply.
            reply.u16();
            const unsigned count = reply.u16();
            // qixiaDraw has released this mutex by now. The report runs with both mutexes held, so
            // it must not take either.
            std::lock_guard<std::mutex> stateLock(state->mutex);
            const uint16_t type = activityId == kLimitedDraw ? kLimitedPointsType : kPointsDrawType;
            report("partner draw " + std::to_string(activityId) + " kind " + std::to_string(kind) + ": " +
                   std::to_string(count) + " partners, " + std::to_string(freeDraws) + " free draws left, " +
                   std::to_string(state->points[type]) + " points");
        }
        return frames;
    });
    server.reply(kQixiaRank, [playing, rosterOf](const GameFrame& request) {
        const std::shared_ptr<State> state = playing();
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        SamplePlayer player;
        {
            // The player is copied so that this mutex is free again before the state's is taken.
            std::lock_guard<std::mutex> lock(roster->mutex);
            player = roster->player;
        }
        std::lock_guard<std::mutex> lock(state->mutex);
        return std::vector<GameFrame>{qixiaRanking(*state, player, request)};
    });
}

void answerActivities(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing)
{
    // The state that asked for the partner-draw event last: the clock's pushes are its.
    auto last = std::make_shared<std::shared_ptr<State>>();
    // One handler writes the slot and the clock's callback reads it, so both share it with this
    // mutex. Each lets go of the mutex before it builds a frame.
    auto lastMutex = std::make_shared<std::mutex>();
    server.reply(kPointsRequest, [playing](const GameFrame&) { return std::vector<GameFrame>{pointsFrame(*playing())}; });
    // Not with the points: the client asks for them before it makes the controller that reads
    // the list, which a quick answer would then miss.
    server.watch(NoticeMessages::kNotice, [schedule](const GameFrame&, std::vector<GameFrame>& answer) {
        answer.push_back(schedule->listFrame());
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
    // The schedule owns the clock and the clock keeps the callback, so a strong pointer here would
    // keep both alive for good. The server is held by plain pointer and must outlive the clock's
    // moves while the schedule exists.
    const std::weak_ptr<ActivitySchedule> weak = schedule;
    schedule->clock()->onMoved([target, weak, last, lastMutex](uint32_t before, uint32_t after) {
        const std::shared_ptr<ActivitySchedule> moved = weak.lock();
        if (!moved)
            return;
        // A move within the same day that opens and closes nothing is not worth a push. A new day
        // is, even with the same list, because the free draws are refilled.
        if (moved->openIdsAt(before) == moved->openIdsAt(after) &&
            StandInClock::dayOf(before) == StandInClock::dayOf(after))
            return;
        std::shared_ptr<State> state;
        {
            std::lock_guard<std::mutex> lock(*lastMutex);
            state = *last;
        }
        // Until someone has asked for the draw event there is no state to report, and the list
        // goes out alone.
        if (state)
            target->push(qixiaFrame(*moved, *state));
        target->push(moved->listFrame());
    });
}
}
}

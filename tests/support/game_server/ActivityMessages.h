#ifndef ZRN_TESTS_GAME_SERVER_ACTIVITYMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_ACTIVITYMESSAGES_H

// The activities of the stand-in game server: the activity centre's list (push 10332), the
// activity points (10147 -> 10148, push 10149) and the partner-draw event's state (13901 ->
// 13902). Every activity's times are relative to one StandInClock: the schedule's opening is
// the start of the clock's day when the schedule was made (the day the server "opened"), and
// each activity opens some seconds after it and lasts some seconds (or for ever). Moving the
// clock (StandInClock::advance, toNextDay) opens and closes activities at once: when the open
// set or the day changes, the server pushes the partner-draw state (13902) and the list
// (10332) again, to its newest client.
//
// How a later activity joins the list (10332):
//   1. Its id gets a line in sampleSchedule() below (ActivityMessages.cpp):
//        schedule->add(10004, 0, ActivitySchedule::kForever);        // sign-in, always
//        schedule->add(10011, 2 * kDay, 3 * kDay);                    // break egg, days 3-5
//      The list pushed at login and after each move of the clock is schedule->openIds(), in
//      the order of the lines, which is the client's banner order.
//   2. Its own <Feature>Messages.{h,cpp} answers the activity's requests, reading its times
//      from the same schedule (startOf(id), endOf(id), isOpen(id)) and "now" from
//      schedule->clock(), and keeps per-account state as the other modules do (a StateOf
//      function; StandInServices keeps one per account). Daily state is reset lazily when the
//      day of clock->now() differs from the day it was made, or on clock->onMoved.
//   3. Its answers are wired where this module's are: LoadingMessages::answerLoading (the
//      tests' loading burst, on a wall clock) and StandInServices::startGame (the program, on
//      the services' one clock, which tests reach through StandInServices::clock()).
//
//   10147 (empty)               -> 10148 u16 n, n x (u16 points type, u32 points); then the
//                                  push 10332 u16 n, n x u16 open activity id
//   13901 (empty)               -> 13902 u8 limited draw open, u8 points draw open, u16 2,
//                                  per sub-event u32 activity id, u8 type (1 limited, 2 points),
//                                  u32 start, u32 end, u16 points type, u16 rank, u32 free
//                                  draws, u16 one-draw cost, u16 ten-draw cost, str text,
//                                  u16 featured partner, u16 related activity id, u16 n tiers,
//                                  per tier u16 rank start, u16 rank end, mail reward block
//   13903 u32 activity id, u8 kind  -> the added partners (10429), the gold pushes, the points
//                                  push 10149, then 13904 u32 activity id, u8 kind, u8 result
//                                  (0 drawn, 2 closed, 3 gold short); 0: u32 free draws, u16
//                                  rank, u16 n, n x (u8 2, u16 partner type, u16 1)
//   13905 u32 activity id           -> 13906 u32 activity id, u8 0, u16 n, n x (u32 role id,
//                                  u8 male, u8 title, u32 head, u16 level, str name, u32 total
//                                  score, u16 rank): the ten best of the generated players and
//                                  the account playing, by the limited draw's points

#include "GameFrame.h"
#include "PartnerMessages.h"
#include "SamplePlayer.h"
#include "StandInClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace zrntest
{
class GameServer;

// Which activities are open when, on one clock.
class ActivitySchedule
{
public:
    static constexpr uint32_t kForever = UINT32_MAX;
    static constexpr uint16_t kListPush = 10332;

    explicit ActivitySchedule(std::shared_ptr<StandInClock> clock);

    const std::shared_ptr<StandInClock>& clock() const { return m_clock; }
    // The start of the clock's day when the schedule was made.
    uint32_t opening() const { return m_opening; }

    // The activity opens that many seconds after the opening and lasts that long.
    void add(uint16_t id, uint32_t opensAfter, uint32_t lasts);
    // Server-clock seconds; 0 for an id not in the schedule (its end: kForever for ever).
    uint32_t startOf(uint16_t id) const;
    uint32_t endOf(uint16_t id) const;
    bool isOpenAt(uint16_t id, uint32_t time) const;
    bool isOpen(uint16_t id) const { return isOpenAt(id, m_clock->now()); }
    // In the order of the schedule's lines.
    std::vector<uint16_t> openIdsAt(uint32_t time) const;
    std::vector<uint16_t> openIds() const { return openIdsAt(m_clock->now()); }
    // 10332 with the ids open now.
    GameFrame listFrame() const;

private:
    struct Entry
    {
        uint16_t id;
        uint32_t start;
        uint32_t end;
    };
    const Entry* find(uint16_t id) const;

    std::shared_ptr<StandInClock> m_clock;
    uint32_t m_opening;
    std::vector<Entry> m_entries;
};

namespace ActivityMessages
{
constexpr uint16_t kPointsRequest = 10147;
constexpr uint16_t kPointsReply = 10148;
constexpr uint16_t kPointsPush = 10149;
constexpr uint16_t kQixiaInfoRequest = 13901;
constexpr uint16_t kQixiaInfoReply = 13902;
constexpr uint16_t kQixiaDraw = 13903;
constexpr uint16_t kQixiaDrawReply = 13904;
constexpr uint16_t kQixiaRank = 13905;
constexpr uint16_t kQixiaRankReply = 13906;
// Draw results of 13904.
constexpr uint8_t kQixiaDrawn = 0;
constexpr uint8_t kQixiaClosed = 2;
constexpr uint8_t kQixiaGoldShort = 3;
// Points each partner drawn adds to the sub-event's points type; places that are ranked.
constexpr uint32_t kPointsPerDraw = 10;
constexpr uint16_t kRankedPlaces = 10;
constexpr uint16_t kLimitedDraw = 10012;
constexpr uint16_t kPointsDraw = 10013;
constexpr uint16_t kMealEnergy = 10006;
constexpr uint16_t kMonthCard = 10007;
constexpr uint16_t kToyDiscount = 10015;
constexpr uint16_t kDoubleRecharge = 10016;
// The recruit box's price in percent while the recruit discount runs.
constexpr uint32_t kToyDiscountPercent = 80;
constexpr uint16_t kDoubleRechargePush = 19906;
// The festival exchange (WelfareMessages.h answers it).
constexpr uint16_t kFestival = 10017;
// The welfare exchange activity the points draw names, paid in its points (WelfareMessages.h).
constexpr uint16_t kPointsExchange = 211;
// The points types the two draws count in.
constexpr uint16_t kLimitedPointsType = 1;
constexpr uint16_t kPointsDrawType = 2;
constexpr uint32_t kFreeDrawsPerDay = 1;
constexpr uint16_t kOneDrawCost = 280;
constexpr uint16_t kTenDrawCost = 2500;
constexpr uint16_t kLimitedPartner = 1010;
constexpr uint16_t kPointsPartner = 1009;

// The activities every stand-in lists, on the clock: the partner-draw event's limited draw
// for the first three days, its points draw for the first seven; the sign-in, the login
// reward, the level and the online gift always (GiftMessages.h); the festival exchange for the
// first seven (WelfareMessages.h); the meal-time energy always (its meals: DinnerMessages.h),
// the month cards always (RoleCentreMessages.h), the recruit discount for the first two days
// (the recruit box's prices, RecruitMessages.h), the double recharge for the first five.
std::shared_ptr<ActivitySchedule> sampleSchedule(std::shared_ptr<StandInClock> clock);

// One account's activity state: its points by type and the free draws of the day.
struct State
{
    std::mutex mutex;
    std::map<uint16_t, uint32_t> points;
    // Per sub-event (limited, points): free draws left on `day`.
    uint32_t freeDraws[2] = {kFreeDrawsPerDay, kFreeDrawsPerDay};
    uint32_t day = 0;
    // The seed of the partners drawn.
    uint32_t seed = 0;

    // The sample account has points of both draws; a new role none.
    static std::shared_ptr<State> of(const SamplePlayer& player);
    // Free draws come back on a new day of the clock.
    void settleDay(uint32_t today);
};
using StateOf = std::function<std::shared_ptr<State>()>;

GameFrame pointsFrame(State& state);
// 19906: u8 1 while the double recharge is open, else 0.
GameFrame doubleRechargeFrame(const ActivitySchedule& schedule);
GameFrame qixiaFrame(const ActivitySchedule& schedule, State& state);

// One row of the points ranking.
struct RankRow
{
    uint32_t roleId;
    uint8_t male;
    uint8_t title;
    uint32_t head;
    uint16_t level;
    std::string name;
    uint32_t score;
};
// The generated players of the ranking, best first.
const std::vector<RankRow>& generatedRanking();
// The ten best of the generated players and the player (with the limited draw's points of
// `state`; a tie puts the player first); the player's place, 0 when not among them.
std::vector<RankRow> ranking(const State& state, const SamplePlayer& player, uint16_t* place = nullptr);
// 13903 for the player: pays with a free draw or gold at the sub-event's prices, draws seeded
// partners into the player's roster and adds their points.
std::vector<GameFrame> qixiaDraw(const ActivitySchedule& schedule, State& state, SamplePlayer& player,
                                 const GameFrame& request);
GameFrame qixiaRanking(const State& state, const SamplePlayer& player, const GameFrame& request);
using Report = std::function<void(const std::string&)>;
// Answers 13903 and 13905 from the activity state and the roster of the account playing; each
// draw is reported ("partner draw <id> kind <k>: <n> partners, <f> free draws left, <p> points").
void answerQixiaDraws(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing,
                      PartnerMessages::RosterOf rosterOf, Report report = {});

// Answers 10147 and 13901 from the state of the account playing; pushes the list 10332 after
// the notice reply (the last request of the loading burst, sent once the client's controllers,
// the list's receiver among them, exist), and 13902 and 10332 to the newest client whenever a
// move of the schedule's clock changes the open activities or the day (for the account that
// asked 13901 last). The server must outlive moves of the clock.
void answerActivities(GameServer& server, std::shared_ptr<ActivitySchedule> schedule, StateOf playing);
}
}

#endif

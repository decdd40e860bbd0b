#ifndef ZRN_TESTS_GAME_SERVER_WELFAREMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_WELFAREMESSAGES_H

// The welfare list of the stand-in game server: one activity of each row type for a player,
// carried at the tail of the notice reply (10303) and answered by its requests, and the
// festival exchange (20430 -> 20431) while the activity schedule holds the festival (10017)
// open. Claims pay their rewards (coins to the purse, items to the bag); exchanges take their
// cost first (coins, gold, items of the bag, activity points) and refuse what the player
// cannot pay with the result of its kind.
//
//   10303 tail   u16 n, n x (u16 id, str icon, str name); u16 n, n x (u16 id, detail); u16 0
//   detail       u8 type, str description, u16 n rows, u32 begin, u32 end, u32 type value,
//                u8 forever, u8 daily refresh
//   row          u16 draw id, str text, u16 max, u16 already, u16 can-draw, reward block
//                (u32 coins, u32 exp, u32 0, u32 gold, u32 reputation, u16 n x (u16 item,
//                u16 0, u16 amount), u16 0 partners), u16 m costs x typed view
//   11901 (empty)               -> 11902 the headers
//   11910 u16 id                -> 11911 u16 id, detail (an unknown id: an empty detail)
//   11920 u16 id, u16 draw id   -> 11921 u8 result; 1: u16 id, u16 draw, u16 already, u16 can
//   20430 (empty)               -> 20431 u16 count; 1: u16 festival id, str picture, str text,
//                                  u32 end, u16 exchange activity id, u16 token, u16 n ways

#include "ActivityMessages.h"
#include "GameFrame.h"
#include "PartnerMessages.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

struct WelfareCost
{
    // 1 coins, 2 gold, 6 an item, 101 activity points.
    uint8_t view = 0;
    uint16_t itemId = 0;
    // For points: the points type.
    uint16_t pointsType = 0;
    uint32_t amount = 0;
};

struct WelfareRow
{
    uint16_t id = 0;
    std::string text;
    uint16_t max = 1;
    uint16_t already = 0;
    uint16_t can = 0;
    uint32_t coins = 0;
    std::vector<std::pair<uint16_t, uint16_t>> items;
    std::vector<WelfareCost> costs;
};

struct WelfareActivity
{
    uint16_t id = 0;
    std::string icon;
    std::string name;
    uint8_t type = 0;
    std::string text;
    uint32_t begin = 0;
    // 0: does not end.
    uint32_t end = 0;
    uint32_t typeValue = 0;
    std::vector<WelfareRow> rows;
};

// One player's welfare list.
class SampleWelfare
{
public:
    static constexpr uint16_t kList = 11901;
    static constexpr uint16_t kListReply = 11902;
    static constexpr uint16_t kInfo = 11910;
    static constexpr uint16_t kInfoReply = 11911;
    static constexpr uint16_t kDraw = 11920;
    static constexpr uint16_t kDrawReply = 11921;
    static constexpr uint16_t kFestival = 20430;
    static constexpr uint16_t kFestivalReply = 20431;
    static constexpr uint16_t kFestivalActivity = 10017;
    // The festival's exchange activity and its token.
    static constexpr uint16_t kFestivalExchange = 210;
    static constexpr uint16_t kFestivalToken = 1901;
    static constexpr uint8_t kSuccess = 1;

    // The sample player's nine kinds of rows and the festival's exchange, timed from `now`.
    static std::vector<WelfareActivity> sample(uint32_t now);

    explicit SampleWelfare(std::vector<WelfareActivity> activities) : m_activities(std::move(activities)) {}

    Bytes noticeTail() const;
    // The player's notice (10303) carrying this list at its tail.
    GameFrame notice(const SamplePlayer& player) const;
    GameFrame list() const;
    GameFrame info(const GameFrame& request) const;
    // The claim on the roster's player (coins, gold, bag) and the points; the pushes of what
    // changed come before the reply.
    std::vector<GameFrame> draw(const GameFrame& request, PartnerMessages::Roster& roster, ActivityMessages::State* points);
    std::vector<WelfareActivity> activities() const;

    // The notice (10302 -> 10303 with the tail), the welfare requests and the festival.
    static void answer(GameServer& server, const SamplePlayer& player, PartnerMessages::RosterOf rosterOf,
                       std::function<std::shared_ptr<SampleWelfare>()> playing, ActivityMessages::StateOf points,
                       std::shared_ptr<ActivitySchedule> schedule,
                       std::function<void(const std::string&)> report = {});

private:
    mutable std::mutex m_mutex;
    std::vector<WelfareActivity> m_activities;
};

// 20431 for the schedule's festival: count 0 while it is closed.
GameFrame festivalFrame(const ActivitySchedule& schedule);
}

#endif

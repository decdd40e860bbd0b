#ifndef ZRN_TESTS_GAME_SERVER_CARNIVALMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_CARNIVALMESSAGES_H

// The open-service carnival of the stand-in game server: each account's first seven days on
// the one StandInClock (day 1 is the day its carnival was first asked for). Every day has a
// welfare page (a login gift and a recharge target), main tasks (counting every campaign fight
// and recruit since day 1), daily tasks (counting those of their own day) and one limited
// offer of a goods of the shop tables. Costs come out of the account's purse; rewards go to
// its purse, level and bag. A campaign fight (10207 result 1) or a recruit (12004 code 1)
// pushes the tasks it moved (20413); a move of the clock to another day pushes 20402 again.
//
//   20401 (empty)                      -> 20402 u16 icon partner, u8 current day, u32 end,
//                                         u32 total gold, u16 7, the seven days
//   20407 u8 day                       -> 20408 u8 1, u8 day, offer | u8 3 (day not open)
//   20409 u8 day                       -> 20410 u8 result, u8 day, u32 left (1 bought, 2 ended,
//                                         3 not open, 4 sold out, 5 gold short, 6 bought before)
//   20411 u8 day, u8 page, u32 task id -> 20412 u8 1, u8 day, u8 page, u32 id, u8 4, u16 n,
//                                         n typed rewards | u8 code (2, 3, 4 not done, 5, 6)
//   20414 u8 day, u16 group, u16 draw  -> 20415 u8 1, u8 day, u16 group, u16 draw, u16 already,
//                                         u16 can | u8 code
//   20420 (empty)                      -> 20421 str title, str rules, str reward title, rewards

#include "GainSinks.h"
#include "GameFrame.h"
#include "Purse.h"
#include "StandInClock.h"
#include "TaskMessages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest
{
class GameServer;

class SampleCarnival
{
public:
    static constexpr uint16_t kInfo = 20401;
    static constexpr uint16_t kInfoReply = 20402;
    static constexpr uint16_t kShopInfo = 20407;
    static constexpr uint16_t kShopInfoReply = 20408;
    static constexpr uint16_t kShopBuy = 20409;
    static constexpr uint16_t kShopBuyReply = 20410;
    static constexpr uint16_t kTaskSubmit = 20411;
    static constexpr uint16_t kTaskSubmitReply = 20412;
    static constexpr uint16_t kTaskChange = 20413;
    static constexpr uint16_t kDraw = 20414;
    static constexpr uint16_t kDrawReply = 20415;
    static constexpr uint16_t kHelp = 20420;
    static constexpr uint16_t kHelpReply = 20421;
    static constexpr uint8_t kDays = 7;
    static constexpr uint16_t kIconPartner = 1009;
    // Kinds of task by what they count (their function type).
    static constexpr uint32_t kCountsFights = 103;
    static constexpr uint32_t kCountsRecruits = 203;

    struct Draw
    {
        uint16_t id = 0;
        std::string desc;
        uint16_t max = 1;
        uint16_t already = 0;
        uint32_t coins = 0;
        uint32_t exp = 0;
        uint32_t gold = 0;
        // A recharge target (group type 2): the gold recharged during the event it needs.
        uint32_t targetGold = 0;
    };
    struct Group
    {
        uint16_t activityId = 0;
        uint8_t type = 1;
        std::vector<Draw> draws;
    };
    struct Offer
    {
        uint16_t goodsId = 0;
        uint16_t itemId = 0;
        std::string name;
        uint32_t sell = 1;
        uint32_t oldPrice = 0;
        uint32_t newPrice = 0;
        uint32_t max = 0;
        uint32_t left = 0;
        bool bought = false;
    };
    struct Day
    {
        uint8_t day = 0;
        std::vector<Group> groups;
        std::vector<SampleTask> main;
        std::vector<SampleTask> daily;
        Offer offer;
    };

    // Seven days opening at the start of the day of `now`.
    SampleCarnival(std::shared_ptr<StandInClock> clock, uint32_t now);

    // 1-7 while it runs, 8 after.
    uint8_t currentDay() const;
    uint32_t endTime() const;
    std::vector<Day> days() const;

    GameFrame info() const;
    std::vector<GameFrame> shopInfo(const GameFrame& request) const;
    std::vector<GameFrame> shopBuy(const GameFrame& request, Purse& purse);
    std::vector<GameFrame> submitTask(const GameFrame& request, Purse& purse, const GainSinks& sinks);
    std::vector<GameFrame> draw(const GameFrame& request, Purse& purse, const GainSinks& sinks);
    static GameFrame help();
    // A campaign fight or a recruit: the 20413 pushes of the tasks it moved.
    std::vector<GameFrame> count(uint32_t kind);

private:
    Day* dayOf(uint8_t day);
    void progress(SampleTask& task, uint32_t done) const;
    uint16_t canDraw(const Day& day, const Group& group, const Draw& draw) const;
    uint32_t doneOn(uint32_t kind, uint8_t day) const;
    uint32_t doneSinceStart(uint32_t kind) const;

    mutable std::mutex m_mutex;
    std::shared_ptr<StandInClock> m_clock;
    uint32_t m_opening = 0;
    uint32_t m_totalGold = 0;
    std::vector<Day> m_days;
    // Per kind, the actions counted on each day (index day - 1).
    std::vector<uint32_t> m_fights = std::vector<uint32_t>(kDays, 0);
    std::vector<uint32_t> m_recruits = std::vector<uint32_t>(kDays, 0);
};

namespace CarnivalMessages
{
using StateOf = std::function<std::shared_ptr<SampleCarnival>()>;
using PurseOf = std::function<std::shared_ptr<Purse>()>;

// Answers 20401-20420 from the carnival of the account playing, watches the campaign fights
// (10206) and recruits (12003) it makes, and pushes 20402 to the newest client when a move of
// the clock changes the day (none without a clock: its listener would hold the states that
// hold the clock). The server must outlive moves of the clock.
// `report` hears each claimed task, draw and bought offer.
void answerCarnival(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, PurseOf purse,
                    GainSinks sinks, std::function<void(const std::string&)> report = {});
}
}

#endif

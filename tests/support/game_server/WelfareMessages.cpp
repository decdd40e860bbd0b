/*
 * Keeps one player's list of reward activities, writes it into replies and carries out claims and
 * exchanges on it. The list is built by sample or handed to the constructor; the same header and
 * detail writers serve the notice tail, the list reply and the info reply, so the layouts stay
 * alike. A claim finds its activity and row by id, checks them, takes the costs, updates the
 * counters and pays, collecting a push for each change before the reply. The list's mutex guards
 * the counters, and the public methods lock it themselves, so none may call another while holding
 * it.
 */
#include "WelfareMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"

#include <algorithm>

namespace zrntest
{
namespace
{
constexpr uint32_t kDay = StandInClock::kDaySeconds;
constexpr uint16_t kCoinPush = 10109;
constexpr uint16_t kPointsPush = 10149;
constexpr uint16_t kRecruitToken = 1001;
constexpr uint16_t kHammer = 1002;
// As a row's max it switches off the limit check in draw; it is also the value at which the
// claimed counter stops.
constexpr uint16_t kUnlimited = 0xFFFF;
// Refusals of 11921 by the cost that fell short.
constexpr uint8_t kShortCoins = 2;
constexpr uint8_t kShortGold = 3;
constexpr uint8_t kShortItems = 7;
constexpr uint8_t kShortPoints = 8;
constexpr uint8_t kNothingLeft = 0;

// Splits draw into two paths: these types pay the row's costs and are limited by max, the other
// types take no costs and use up the can counter.
bool isExchange(uint8_t type)
{
    return type == 1 || type == 5;
}

// Lists are written as a count followed by the entries, so the order of calls here is the wire
// layout; moving one shifts everything the client reads after it.
void writeRow(BodyWriter& body, const WelfareRow& row)
{
    body.u16(row.id).str(row.text).u16(row.max).u16(row.already).u16(row.can);
    body.u32(row.coins).u32(0).u32(0).u32(0).u32(0);
    body.u16(static_cast<uint16_t>(row.items.size()));
    for (const auto& [item, amount] : row.items)
        body.u16(item).u16(0).u16(amount);
    body.u16(0);
    body.u16(static_cast<uint16_t>(row.costs.size()));
    for (const WelfareCost& cost : row.costs)
    {
        body.u8(cost.view);
        // The view decides how the client reads the bytes that follow. Points pack the type into
        // the high half and the amount into the low half: type 3 with amount 20 becomes
        // 0x00030014. Amounts of items and points therefore have 16 bits here, while coins and
        // gold have 32.
        if (cost.view == 6)
            body.u16(cost.itemId).u16(static_cast<uint16_t>(cost.amount));
        else if (cost.view >= 101)
            body.u32(static_cast<uint32_t>(cost.pointsType) << 16 | (cost.amount & 0xFFFF));
        else
            body.u32(cost.amount);
    }
}

void writeDetail(BodyWriter& body, const WelfareActivity& activity)
{
    body.u8(activity.type).str(activity.text).u16(static_cast<uint16_t>(activity.rows.size()));
    for (const WelfareRow& row : activity.rows)
        writeRow(body, row);
    // The forever flag is derived from end, so an activity without an end needs no field of its
    // own.
    body.u32(activity.begin).u32(activity.end).u32(activity.typeValue).u8(activity.end == 0 ? 1 : 0).u8(0);
}

void writeHeaders(BodyWriter& body, const std::vector<WelfareActivity>& activities)
{
    body.u16(static_cast<uint16_t>(activities.size()));
    for (const WelfareActivity& activity : activities)
        body.u16(activity.id).str(activity.icon).str(activity.name);
}

// Adds up all stacks of the item but leaves out those with a wearer. draw skips the same stacks
// when it takes items; the two tests must stay alike, or an exchange could pass the check and then
// take too little.
uint32_t itemCount(const SamplePlayer& player, uint16_t templateId)
{
    uint32_t count = 0;
    for (const SampleItem& item : player.items)
        if (item.templateId == templateId && item.wearerUid == 0)
            count += item.count;
    return count;
}

// Leaving out the costs gives a row for the claim types, whose can value decides whether it can be
// drawn.
WelfareRow row(uint16_t id, std::string text, uint16_t max, uint16_t already, uint16_t can, uint32_t coins,
               std::vector<std::pair<uint16_t, uint16_t>> items, std::vector<WelfareCost> costs = {})
{
    WelfareRow made;
    made.id = id;
    made.text = std::move(text);
    made.max = max;
    made.already = already;
    made.can = can;
    made.coins = coins;
    made.items = std::move(items);
    made.costs = std::move(costs);
    return made;
}
} // namespace

std::vector<WelfareActivity> SampleWelfare::sample(uint32_t now)
{
    // Times count from the start of the day that holds now, so the week ends seven whole days
    // after that midnight, whatever the hour of the call.
    const uint32_t start = StandInClock::startOfDay(now);
    const uint32_t week = start + 7 * kDay;
    // The fields are view, item id, points type and amount; the ones a view does not use stay 0.
    const WelfareCost coins300{1, 0, 0, 300};
    const WelfareCost gold10{2, 0, 0, 10};
    const WelfareCost token1{6, kRecruitToken, 0, 1};
    const WelfareCost points20{101, 0, ActivityMessages::kPointsDrawType, 20};
    const WelfareCost points30{101, 0, ActivityMessages::kPointsDrawType, 30};
    const WelfareCost points60{101, 0, ActivityMessages::kPointsDrawType, 60};
    const WelfareCost festival5{6, kFestivalToken, 0, 5};
    // The rows are set up to show different states: some can be claimed at once, some have can 0
    // because their goal is not reached, and the last festival row starts with 2 of 2 used, so it
    // is refused even when the tokens are there.
    return {
        {207, "function_302_on.png", "每日福利", 7, "每天都可领取一份福利。", start, start + kDay, 0,
         {row(1, "每日福利", 1, 0, 1, 500, {{kHammer, 1}})}},
        {202, "function_30201_on.png", "累计充值", 2, "活动期间累计充值即可领取奖励。", start, week, 1250,
         {row(1, "累计充值50元", 1, 0, 1, 0, {{kRecruitToken, 1}, {kHammer, 2}}),
          row(2, "累计充值200元", 1, 0, 0, 2000, {{kRecruitToken, 3}})}},
        {203, "function_302_on.png", "单笔充值", 3, "单笔充值指定金额即可领取。", start, week, 0,
         {row(1, "单笔充值30元", 3, 0, 0, 1000, {{kHammer, 1}})}},
        {204, "function_302_on.png", "连续充值", 4, "累计充值天数达到即可领取。", start, week, 2,
         {row(1, "累计充值3天", 1, 0, 0, 0, {{kRecruitToken, 2}})}},
        {206, "function_302_on.png", "消费返利", 6, "活动期间累计消费元宝即可领取。", start, week, 800,
         {row(1, "累计消费500元宝", 1, 0, 1, 3000, {}), row(2, "累计消费2000元宝", 1, 0, 0, 0, {{kRecruitToken, 2}})}},
        {208, "function_302_on.png", "登录有礼", 8, "累计登录天数达到即可领取。", start, 0, 3,
         {row(1, "累计登录2天", 1, 0, 1, 800, {{kHammer, 1}}), row(2, "累计登录5天", 1, 0, 0, 0, {{kRecruitToken, 1}})}},
        {201, "function_302_on.png", "开服福利", 0, "开服期间的全服福利。", start, 0, 0,
         {row(1, "开服礼包", 1, 0, 1, 1000, {})}},
        {205, "function_302_on.png", "兑换商店", 1, "用铜钱、元宝或积分兑换道具。", start, week, 0,
         {row(1, "300铜钱换强化锤", 5, 0, 0, 0, {{kHammer, 1}}, {coins300}),
          row(2, "10元宝换招募令", kUnlimited, 0, 0, 0, {{kRecruitToken, 1}}, {gold10}),
          row(3, "20积分换招募令", 3, 0, 0, 0, {{kRecruitToken, 1}}, {points20})}},
        {209, "function_302_on.png", "超值兑换", 5, "一枚招募令换多份奖励。", start, week, 0,
         {row(1, "招募令换礼包", 2, 0, 0, 0, {{kHammer, 2}, {1003, 1}}, {token1})}},
        {ActivityMessages::kPointsExchange, "function_302_on.png", "积分兑换", 1, "积分招侠所得积分兑换奖励。", start, week, 0,
         {row(1, "30积分换招募令", 5, 0, 0, 0, {{kRecruitToken, 1}}, {points30}),
          row(2, "60积分换两把强化锤", 3, 0, 0, 0, {{kHammer, 2}}, {points60})}},
        {kFestivalExchange, "function_302_on.png", "节日兑换", 1, "节日信物兑换奖励。", start, week, 0,
         {row(1, "5个信物换招募令", 10, 0, 0, 0, {{kRecruitToken, 1}}, {festival5}),
          row(2, "5个信物换强化锤", 2, 2, 0, 0, {{kHammer, 1}}, {festival5})}},
    };
}

// Returns a copy, so the caller can look through it while claims go on changing the list.
std::vector<WelfareActivity> SampleWelfare::activities() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_activities;
}

Bytes SampleWelfare::noticeTail() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BodyWriter body;
    writeHeaders(body, m_activities);
    body.u16(static_cast<uint16_t>(m_activities.size()));
    for (const WelfareActivity& activity : m_activities)
    {
        body.u16(activity.id);
        writeDetail(body, activity);
    }
    body.u16(0);
    return body.bytes();
}

GameFrame SampleWelfare::notice(const SamplePlayer& player) const
{
    GameFrame frame = NoticeMessages::notice(player);
    // The notice's own empty welfare list (three u16) gives way to this one.
    frame.body.resize(frame.body.size() - 6);
    // noticeTail locks m_mutex itself, and a std::mutex cannot be locked twice by one thread, so
    // no lock is held here.
    const Bytes tail = noticeTail();
    frame.body.insert(frame.body.end(), tail.begin(), tail.end());
    return frame;
}

GameFrame SampleWelfare::list() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BodyWriter body;
    writeHeaders(body, m_activities);
    return body.frame(kListReply);
}

GameFrame SampleWelfare::info(const GameFrame& request) const
{
    BodyReader in(request.body);
    const uint16_t id = in.u16();
    std::lock_guard<std::mutex> lock(m_mutex);
    BodyWriter body;
    body.u16(id);
    const auto found = std::find_if(m_activities.begin(), m_activities.end(),
                                    [id](const WelfareActivity& activity) { return activity.id == id; });
    // The reply has the same shape either way. For an unknown id the default activity gives type
    // 0, empty texts, no rows, and a forever flag of 1 because its end is 0.
    if (found != m_activities.end())
        writeDetail(body, *found);
    else
        writeDetail(body, WelfareActivity{});
    return body.frame(kInfoReply);
}

// Returns a lone result code on refusal, without having changed anything; on success it returns
// the pushes and then the reply. A null points state is allowed and only makes rows that cost
// points fail.
std::vector<GameFrame> SampleWelfare::draw(const GameFrame& request, PartnerMessages::Roster& roster, ActivityMessages::State* points)
{
    BodyReader in(request.body);
    const uint16_t id = in.u16();
    const uint16_t drawId = in.u16();
    const auto refuse = [](uint8_t result) { return std::vector<GameFrame>{BodyWriter().u8(result).frame(kDrawReply)}; };
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto activity = std::find_if(m_activities.begin(), m_activities.end(),
                                       [id](const WelfareActivity& each) { return each.id == id; });
    if (activity == m_activities.end())
        return refuse(kNothingLeft);
    const auto found = std::find_if(activity->rows.begin(), activity->rows.end(),
                                    [drawId](const WelfareRow& each) { return each.id == drawId; });
    if (found == activity->rows.end())
        return refuse(kNothingLeft);
    WelfareRow& claimed = *found;
    std::vector<GameFrame> out;
    // The locks are taken in the order list, roster, points and held to the end, so checking and
    // paying are one step. Code that needs more than one of them must use the same order to avoid
    // a deadlock.
    std::lock_guard<std::mutex> rosterLock(roster.mutex);
    std::unique_lock<std::mutex> pointsLock;
    // Without a points state the lock object stays empty and releases nothing on return.
    if (points)
        pointsLock = std::unique_lock<std::mutex>(points->mutex);
    SamplePlayer& player = roster.player;
    if (isExchange(activity->type))
    {
        // A row with max 5 can be exchanged while already is 0 to 4; the sixth try is refused. The
        // can counter plays no part for exchanges.
        if (claimed.max != kUnlimited && claimed.already >= claimed.max)
            return refuse(kNothingLeft);
        // Every cost must be there before any is taken.
        for (const WelfareCost& cost : claimed.costs)
        {
            if (cost.view == 1 && player.coin < cost.amount)
                return refuse(kShortCoins);
            if (cost.view == 2 && player.gold + player.goldBonus < cost.amount)
                return refuse(kShortGold);
            if (cost.view == 6 && itemCount(player, cost.itemId) < cost.amount)
                return refuse(kShortItems);
            // Refusing here when there is no points state means the paying loop below never meets
            // a points cost it cannot take.
            if (cost.view >= 101 && (!points || points->points[cost.pointsType] < cost.amount))
                return refuse(kShortPoints);
        }
        for (const WelfareCost& cost : claimed.costs)
        {
            if (cost.view == 1)
            {
                player.coin -= cost.amount;
                // The push carries the new total of the purse, not the change.
                out.push_back(BodyWriter().u32(player.coin).frame(kCoinPush));
            }
            else if (cost.view == 2)
                ItemMessages::spendGold(player, cost.amount, out);
            else if (cost.view == 6)
            {
                // The amount may be spread over several stacks. To take 5 from stacks of 3 and 4,
                // the first pass takes 3 and leaves 2 to find, the second takes 2 and ends the
                // loop.
                uint32_t left = cost.amount;
                for (std::size_t i = 0; i < player.items.size() && left > 0;)
                {
                    SampleItem& item = player.items[i];
                    if (item.templateId != cost.itemId || item.wearerUid != 0)
                    {
                        ++i;
                        continue;
                    }
                    const uint16_t taken = static_cast<uint16_t>(std::min<uint32_t>(left, item.count));
                    left -= taken;
                    const std::size_t before = player.items.size();
                    out.push_back(ItemMessages::takeItem(player.items, item.uid, taken));
                    // When a used-up stack has left the list, the next one has moved to index i,
                    // so i advances only if the size is unchanged; otherwise a stack would be
                    // skipped.
                    if (player.items.size() == before)
                        ++i;
                }
            }
            else if (cost.view >= 101 && points)
            {
                uint32_t& held = points->points[cost.pointsType];
                held -= cost.amount;
                out.push_back(BodyWriter().u16(cost.pointsType).u32(held).frame(kPointsPush));
            }
        }
    }
    else
    {
        // For the claim types can alone decides; max is only shown to the client.
        if (claimed.can == 0)
            return refuse(kNothingLeft);
        --claimed.can;
    }
    // Stops at 65535 instead of wrapping to 0, which matters for rows without a limit.
    if (claimed.already < kUnlimited)
        ++claimed.already;
    // In an exchange that also costs coins, this second push comes after the first, so the client
    // ends on the final total.
    if (claimed.coins != 0)
    {
        player.coin += claimed.coins;
        out.push_back(BodyWriter().u32(player.coin).frame(kCoinPush));
    }
    for (const auto& [item, amount] : claimed.items)
        out.push_back(ItemMessages::giveItem(player.items, item, amount));
    // Must stay the last frame: the handler in answer reads the result from the back of the list.
    // It carries the counters after this claim.
    out.push_back(BodyWriter().u8(kSuccess).u16(id).u16(drawId).u16(claimed.already).u16(claimed.can).frame(kDrawReply));
    return out;
}

GameFrame festivalFrame(const ActivitySchedule& schedule)
{
    BodyWriter body;
    // While the festival is closed the count 0 is the whole body; the fields below follow only a
    // count of 1.
    if (!schedule.isOpen(SampleWelfare::kFestivalActivity))
        return body.u16(0).frame(SampleWelfare::kFestivalReply);
    body.u16(1).u16(1).str("").str("{ffd36a|春节}期间闯关可得节日信物，集齐信物到兑换中换取招募令与强化锤。");
    body.u32(schedule.endOf(SampleWelfare::kFestivalActivity)).u16(SampleWelfare::kFestivalExchange);
    body.u16(SampleWelfare::kFestivalToken).u16(2).u16(1).u16(2);
    return body.frame(SampleWelfare::kFestivalReply);
}

void SampleWelfare::answer(GameServer& server, const SamplePlayer& player, PartnerMessages::RosterOf rosterOf,
                           std::function<std::shared_ptr<SampleWelfare>()> playing, ActivityMessages::StateOf points,
                           std::shared_ptr<ActivitySchedule> schedule, std::function<void(const std::string&)> report)
{
    // The player is copied into this handler, so the notice keeps showing the values from
    // registration, while claims work on the roster's live player. playing is called anew for each
    // request, so the list can be exchanged between requests.
    server.reply(NoticeMessages::kNotice,
                 [player, playing](const GameFrame&) { return std::vector<GameFrame>{playing()->notice(player)}; });
    server.reply(kList, [playing](const GameFrame&) { return std::vector<GameFrame>{playing()->list()}; });
    server.reply(kInfo, [playing](const GameFrame& request) { return std::vector<GameFrame>{playing()->info(request)}; });
    server.reply(kDraw, [playing, rosterOf, points, report](const GameFrame& request) {
        std::shared_ptr<ActivityMessages::State> state = points ? points() : nullptr;
        // The temporary pointers from playing and rosterOf live until the end of this statement,
        // which keeps both objects alive while draw holds their locks.
        std::vector<GameFrame> frames = playing()->draw(request, *rosterOf(), state.get());
        // The reply comes last: u8 result, then (1) u16 activity id, u16 draw id.
        const Bytes& reply = frames.back().body;
        // A refusal is a single byte, so the size test guards the reads behind it. The ids are put
        // together high byte first: bytes 0 and 207 give 0 << 8 | 207 = 207.
        if (report && reply.size() >= 5 && reply[0] == kSuccess)
            report("welfare " + std::to_string(reply[1] << 8 | reply[2]) + " row " + std::to_string(reply[3] << 8 | reply[4]) +
                   " claimed");
        return frames;
    });
    server.reply(kFestival, [schedule](const GameFrame&) { return std::vector<GameFrame>{festivalFrame(*schedule)}; });
}
}

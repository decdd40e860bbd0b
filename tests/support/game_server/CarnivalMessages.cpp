/*
 * Runs an opening event of kDays days with login and recharge gifts, tasks and one discounted
 * offer a day. The current day is worked out from the clock on every call, and requests are
 * checked against it before anything is given. Successful claims and purchases put their gains or
 * payments first in the answer and the reply last. Finished fights and recruitments reach count(),
 * which moves the tasks and reports the changes. One mutex guards the days and counters; the
 * private helpers expect their caller to hold it.
 */
#include "CarnivalMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>

namespace zrntest
{
namespace
{
constexpr uint8_t kRewardCoin = 1;
constexpr uint8_t kRewardGold = 2;
constexpr uint8_t kRewardExp = 4;
constexpr uint8_t kRewardItem = 6;
constexpr uint8_t kPageMain = 1;
constexpr uint8_t kPageDaily = 2;
// Result codes. Some share a number because the replies read them differently: for a purchase 4, 5
// and 6 are sold out, gold short and bought before, while for tasks and draws they are not done,
// claimed and not found.
constexpr uint8_t kSuccess = 1;
constexpr uint8_t kEnded = 2;
constexpr uint8_t kNotOpen = 3;
constexpr uint8_t kNotDone = 4;
constexpr uint8_t kSoldOut = 4;
constexpr uint8_t kClaimed = 5;
constexpr uint8_t kGoldShort = 5;
constexpr uint8_t kNoTask = 6;
constexpr uint8_t kBoughtBefore = 6;
constexpr uint8_t kStatusInProgress = 2;
constexpr uint8_t kStatusClaimable = 3;
constexpr uint8_t kStatusClaimed = 4;

// Invented goods of the shop tables (goods id, item, name) for the seven offers.
struct OfferGoods
{
    uint16_t goodsId;
    uint16_t itemId;
    const char* name;
};
constexpr OfferGoods kOfferGoods[] = {{1, 3801, "体力丹"}, {2, 3802, "精力丹"}, {3, 1002, "强化锤"}};

// The name doubles as the description.
SampleTask task(uint32_t id, const std::string& name, uint32_t kind, uint32_t all, std::vector<SampleReward> rewards)
{
    SampleTask t;
    t.id = id;
    t.name = name;
    t.desc = name;
    t.triggerAll = all;
    t.functionType = kind;
    t.rewards = std::move(rewards);
    return t;
}

SampleCarnival::Day makeDay(uint8_t d)
{
    SampleCarnival::Day day;
    day.day = d;
    SampleCarnival::Group login;
    // Activity ids carry the day, so day 3 has 103 for its login gift and 203 for its recharge
    // gift. A draw's own id is 1 in both groups, and only the pair tells them apart.
    login.activityId = static_cast<uint16_t>(100 + d);
    login.type = 1;
    SampleCarnival::Draw gift;
    gift.id = 1;
    gift.desc = "第" + std::to_string(d) + "天登录礼";
    gift.coins = 2000u * d;
    gift.exp = 100u * d;
    gift.gold = 20;
    login.draws.push_back(gift);
    day.groups.push_back(login);
    SampleCarnival::Group recharge;
    recharge.activityId = static_cast<uint16_t>(200 + d);
    recharge.type = 2;
    SampleCarnival::Draw target;
    target.id = 1;
    target.desc = "累计充值" + std::to_string(60 * d) + "元";
    target.gold = 100u * d;
    // Has to agree with the amount named in the description, at ten gold for each yuan: day 2
    // speaks of 120 yuan and asks for 1200 gold. Only groups of type 2 are held to this target.
    target.targetGold = 600u * d;
    recharge.draws.push_back(target);
    day.groups.push_back(recharge);

    // Task ids start at a thousand per day: day 3 has 3001 and 3002 as main tasks, 3011 and 3012
    // as daily ones. The main targets rise with the day and are met by everything done since the
    // start, so day 3 asks for three fights in total, not three more.
    const uint32_t base = 1000u * d;
    day.main.push_back(task(base + 1, "闯荡江湖:通关关卡" + std::to_string(d) + "次", SampleCarnival::kCountsFights, d,
                            {{kRewardCoin, 0, 3000}, {kRewardGold, 0, 30}}));
    day.main.push_back(task(base + 2, "广纳贤才:招募" + std::to_string(d) + "次", SampleCarnival::kCountsRecruits, d,
                            {{kRewardCoin, 0, 2000}, {kRewardItem, 1002, 2}}));
    day.daily.push_back(task(base + 11, "今日登录", 0, 1, {{kRewardCoin, 0, 1000}, {kRewardExp, 0, 50}}));
    day.daily.push_back(task(base + 12, "今日通关关卡3次", SampleCarnival::kCountsFights, 3, {{kRewardGold, 0, 20}}));

    // The three goods take turns: day 4 gives (4 - 1) % 3 = 0 and offers the first one again.
    const OfferGoods& goods = kOfferGoods[(d - 1) % (sizeof kOfferGoods / sizeof kOfferGoods[0])];
    day.offer.goodsId = goods.goodsId;
    day.offer.itemId = goods.itemId;
    day.offer.name = "第" + std::to_string(d) + "天特惠";
    day.offer.sell = 5;
    day.offer.oldPrice = 200;
    day.offer.newPrice = 100;
    day.offer.max = 100;
    // The offer opens partly sold, with 37 of its 100 pieces left.
    day.offer.left = 37;
    return day;
}

void writeRewards(BodyWriter& body, const SampleCarnival::Draw& draw)
{
    // u32 coins, u32 experience, u32 not used, u32 gold, u32 reputation, no items, no partners
    body.u32(draw.coins).u32(draw.exp).u32(0).u32(draw.gold).u32(0).u16(0).u16(0);
}

// Both the full info and the shop reply use this layout, so a change here alters both messages.
void writeOffer(BodyWriter& body, const SampleCarnival::Offer& offer)
{
    body.str(offer.name).u16(offer.goodsId).u32(offer.sell).u32(offer.oldPrice).u32(offer.newPrice);
    body.u32(offer.max).u32(offer.left).u8(offer.bought ? 1 : 0);
}

void writeTasks(BodyWriter& body, const std::string& name, const std::vector<SampleTask>& tasks)
{
    body.str(name).u16(static_cast<uint16_t>(tasks.size()));
    for (const SampleTask& t : tasks)
        SampleTasks::writeTask(body, t);
}

// The short form of a refusal: the result byte and nothing after it.
GameFrame code(uint16_t number, uint8_t result)
{
    return BodyWriter().u8(result).frame(number);
}

// Gold into the purse with its push.
void addGold(Purse& purse, uint32_t gold, std::vector<GameFrame>& out)
{
    // A reward without gold sends no push.
    if (gold == 0)
        return;
    PurseValues values = purse.values();
    values.gold += gold;
    purse.set(values);
    // The push carries the new total, not the amount added.
    out.push_back(BodyWriter().u32(values.gold).frame(Purse::kGoldPush));
}
} // namespace

// The event opens at the start of the day that contains `now`, so day 1 is only what remains of
// that day.
SampleCarnival::SampleCarnival(std::shared_ptr<StandInClock> clock, uint32_t now)
    : m_clock(std::move(clock)), m_opening(StandInClock::startOfDay(now))
{
    for (uint8_t d = 1; d <= kDays; ++d)
        m_days.push_back(makeDay(d));
}

uint8_t SampleCarnival::currentDay() const
{
    const uint32_t now = m_clock->now();
    // Before the opening the unsigned subtraction below would wrap round to a huge number, so that
    // time counts as day 1.
    if (now < m_opening)
        return 1;
    // One and a half days after the opening gives 1 + 1 = day 2. Any time past the last day gives
    // kDays + 1, the value other methods test for to see that the event is over.
    return static_cast<uint8_t>(std::min<uint32_t>((now - m_opening) / StandInClock::kDaySeconds + 1, kDays + 1));
}

uint32_t SampleCarnival::endTime() const
{
    // This is the first second at which currentDay() reports the event as over.
    return m_opening + kDays * StandInClock::kDaySeconds;
}

// Returns a copy of the stored days. Their task states can lag behind what info() sends, because
// info() works out progress on copies of its own.
std::vector<SampleCarnival::Day> SampleCarnival::days() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_days;
}

// Null for a day outside the event. The pointer leads into m_days, so it may be used only while
// the lock is held.
SampleCarnival::Day* SampleCarnival::dayOf(uint8_t day)
{
    return day >= 1 && day <= kDays ? &m_days[day - 1] : nullptr;
}

uint32_t SampleCarnival::doneOn(uint32_t kind, uint8_t day) const
{
    // Logging in is done on every day reached.
    if (kind != kCountsFights && kind != kCountsRecruits)
        return 1;
    // One counter per day, with day 1 at index 0.
    const std::vector<uint32_t>& counts = kind == kCountsFights ? m_fights : m_recruits;
    return day >= 1 && day <= kDays ? counts[day - 1] : 0;
}

uint32_t SampleCarnival::doneSinceStart(uint32_t kind) const
{
    if (kind != kCountsFights && kind != kCountsRecruits)
        return 1;
    uint32_t all = 0;
    for (uint8_t d = 1; d <= kDays; ++d)
        all += doneOn(kind, d);
    return all;
}

void SampleCarnival::progress(SampleTask& t, uint32_t done) const
{
    // A claimed task is frozen, so later fights cannot make it claimable again.
    if (t.status == kStatusClaimed)
        return;
    // Progress is capped at the target: five fights for a target of three show as 3 and make the
    // task claimable.
    t.triggerNum = std::min(done, t.triggerAll);
    t.status = t.triggerNum >= t.triggerAll ? kStatusClaimable : kStatusInProgress;
}

// Answers 1 when the draw can be taken now, and at most 1 even if several are left. The day must
// have come, the event must still run, and a recharge gift also needs the total recharged gold to
// reach its target.
uint16_t SampleCarnival::canDraw(const Day& day, const Group& group, const Draw& draw) const
{
    if (day.day > currentDay() || currentDay() > kDays || draw.already >= draw.max)
        return 0;
    if (group.type == 2 && m_totalGold < draw.targetGold)
        return 0;
    return 1;
}

GameFrame SampleCarnival::info() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint8_t today = currentDay();
    BodyWriter body;
    body.u16(kIconPartner).u8(today).u32(endTime()).u32(m_totalGold).u16(kDays);
    // Each day is copied on purpose: progress() changes the tasks it is given, and building this
    // message must leave the stored ones as they are.
    for (Day day : m_days)
    {
        // Main tasks count what was done since day 1, daily tasks what was done on their day.
        for (SampleTask& t : day.main)
            progress(t, doneSinceStart(t.functionType));
        // Daily tasks of days still to come are left untouched. The login task counts as done for
        // whatever day is asked, so without this check it would show as claimable in advance.
        for (SampleTask& t : day.daily)
            if (day.day <= today)
                progress(t, doneOn(t.functionType, day.day));
        body.u8(day.day);
        body.str("开服福利").u16(static_cast<uint16_t>(day.groups.size()));
        for (const Group& group : day.groups)
        {
            body.u16(group.activityId).u8(group.type).u16(static_cast<uint16_t>(group.draws.size()));
            for (const Draw& draw : group.draws)
            {
                body.u16(draw.id).str(draw.desc).u16(draw.max).u16(draw.already).u16(canDraw(day, group, draw));
                writeRewards(body, draw);
                // A recharge gift sends a list with one condition, its gold target; other gifts
                // send an empty list, and the client needs that zero count to find the next field.
                if (group.type == 2)
                    body.u16(1).u8(kRewardGold).u32(draw.targetGold);
                else
                    body.u16(0);
            }
        }
        writeTasks(body, "成长任务", day.main);
        writeTasks(body, "每日任务", day.daily);
        writeOffer(body, day.offer);
    }
    return body.frame(kInfoReply);
}

std::vector<GameFrame> SampleCarnival::shopInfo(const GameFrame& request) const
{
    BodyReader in(request.body);
    const uint8_t d = in.u8();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The range check has to come before the day is used as an index. Days that have not begun get
    // the same answer as days that do not exist.
    if (!in.ok() || d < 1 || d > kDays || d > currentDay())
        return {code(kShopInfoReply, kNotOpen)};
    BodyWriter body;
    body.u8(kSuccess).u8(d);
    writeOffer(body, m_days[d - 1].offer);
    return {body.frame(kShopInfoReply)};
}

std::vector<GameFrame> SampleCarnival::shopBuy(const GameFrame& request, Purse& purse)
{
    BodyReader in(request.body);
    const uint8_t d = in.u8();
    std::lock_guard<std::mutex> lock(m_mutex);
    Day* day = in.ok() ? dayOf(d) : nullptr;
    // Unlike the other refusals, those of a purchase also carry the day and the stock left.
    const auto reply = [d](uint8_t result, uint32_t left) {
        return BodyWriter().u8(result).u8(d).u32(left).frame(kShopBuyReply);
    };
    if (!day)
        return {reply(kNotOpen, 0)};
    Offer& offer = day->offer;
    // The end of the event is tested first, because then every day of the event lies in the past
    // and the next check would let it through.
    if (currentDay() > kDays)
        return {reply(kEnded, offer.left)};
    if (d > currentDay())
        return {reply(kNotOpen, offer.left)};
    if (offer.bought)
        return {reply(kBoughtBefore, offer.left)};
    if (offer.left == 0)
        return {reply(kSoldOut, 0)};
    std::vector<GameFrame> out;
    // Payment is the last thing that can fail. The offer is marked as bought and the stock lowered
    // only afterwards, so a purchase refused for lack of gold leaves both as they were.
    if (!purse.spendGold(offer.newPrice, &out))
        return {reply(kGoldShort, offer.left)};
    offer.bought = true;
    --offer.left;
    // The reply follows the gold pushes, and answerCarnival() relies on finding it as the last
    // frame.
    out.push_back(reply(kSuccess, offer.left));
    return out;
}

std::vector<GameFrame> SampleCarnival::submitTask(const GameFrame& request, Purse& purse, const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t d = in.u8();
    const uint8_t page = in.u8();
    const uint32_t id = in.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    Day* day = in.ok() ? dayOf(d) : nullptr;
    // Tested before the day itself, so after the event even a request with an unknown day is told
    // that it has ended.
    if (currentDay() > kDays)
        return {code(kTaskSubmitReply, kEnded)};
    if (day && d > currentDay())
        return {code(kTaskSubmitReply, kNotOpen)};
    // An unknown day or page leaves no list to search, and the request ends as "no such task".
    std::vector<SampleTask>* tasks = !day ? nullptr : page == kPageMain ? &day->main : page == kPageDaily ? &day->daily : nullptr;
    SampleTask* found = nullptr;
    if (tasks)
        for (SampleTask& t : *tasks)
            if (t.id == id)
                found = &t;
    if (!found)
        return {code(kTaskSubmitReply, kNoTask)};
    if (found->status == kStatusClaimed)
        return {code(kTaskSubmitReply, kClaimed)};
    // Progress is worked out on a copy, so a claim that is refused does not alter the stored task.
    SampleTask now = *found;
    // A daily task is measured by the day it belongs to, not by today. One completed on day 2 can
    // still be claimed on day 4, but fights on day 4 do not help it.
    progress(now, page == kPageDaily ? doneOn(now.functionType, d) : doneSinceStart(now.functionType));
    if (now.status != kStatusClaimable)
        return {code(kTaskSubmitReply, kNotDone)};
    *found = now;
    // Set before any reward is given out; from here on a repeated request is answered as claimed.
    found->status = kStatusClaimed;
    std::vector<GameFrame> out;
    BodyWriter body;
    body.u8(kSuccess).u8(d).u8(page).u32(id).u8(kStatusClaimed).u16(static_cast<uint16_t>(found->rewards.size()));
    for (const SampleReward& reward : found->rewards)
    {
        body.u8(reward.type);
        // Items are written as two u16 values, id and amount, where the other rewards have a
        // single u32. The client tells them apart by the type byte just before.
        if (reward.type == kRewardItem)
        {
            body.u16(reward.id).u16(static_cast<uint16_t>(reward.amount));
            GainSinks::into(out, sinks.item, reward.id, reward.amount);
        }
        else
        {
            body.u32(reward.amount);
            if (reward.type == kRewardCoin)
                GainSinks::into(out, sinks.coin, reward.amount);
            else if (reward.type == kRewardExp)
                GainSinks::into(out, sinks.exp, reward.amount);
            else if (reward.type == kRewardGold)
                addGold(purse, reward.amount, out);
        }
    }
    // Added after the rewards have been paid out, so whatever they put into the answer reaches the
    // client before the confirmation.
    out.push_back(body.frame(kTaskSubmitReply));
    return out;
}

std::vector<GameFrame> SampleCarnival::draw(const GameFrame& request, Purse& purse, const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t d = in.u8();
    const uint16_t activityId = in.u16();
    const uint16_t drawId = in.u16();
    std::lock_guard<std::mutex> lock(m_mutex);
    Day* day = in.ok() ? dayOf(d) : nullptr;
    if (currentDay() > kDays)
        return {code(kDrawReply, kEnded)};
    if (day && d > currentDay())
        return {code(kDrawReply, kNotOpen)};
    // Both pointers are set together, so a draw that was found always has its group. The activity
    // id is needed in the match because draw ids repeat between groups.
    Group* group = nullptr;
    Draw* found = nullptr;
    if (day)
        for (Group& g : day->groups)
            for (Draw& each : g.draws)
                if (g.activityId == activityId && each.id == drawId)
                {
                    group = &g;
                    found = &each;
                }
    if (!found)
        return {code(kDrawReply, kNoTask)};
    // This has to come before canDraw(), which also gives 0 for a used-up draw and would turn
    // "claimed" into "not done".
    if (found->already >= found->max)
        return {code(kDrawReply, kClaimed)};
    if (canDraw(*day, *group, *found) == 0)
        return {code(kDrawReply, kNotDone)};
    // Raised before the reply is built, so the count and the remaining chance in it already
    // include this claim. With a maximum of 1 they are 1 and 0.
    ++found->already;
    std::vector<GameFrame> out;
    GainSinks::into(out, sinks.coin, found->coins);
    GainSinks::into(out, sinks.exp, found->exp);
    addGold(purse, found->gold, out);
    out.push_back(BodyWriter()
                      .u8(kSuccess)
                      .u8(d)
                      .u16(activityId)
                      .u16(drawId)
                      .u16(found->already)
                      .u16(canDraw(*day, *group, *found))
                      .frame(kDrawReply));
    return out;
}

GameFrame SampleCarnival::help()
{
    BodyWriter body;
    // The last rule of this text, that unclaimed rewards lapse, is what the "ended" answers of
    // submitTask() and draw() carry out.
    body.str("活动规则").str("{ffe4a0|开服七日}内每天开放新的福利、成长任务、每日任务和限时特惠。\n"
                             "成长任务累计开服以来的进度,每日任务只计当天的进度。\n活动结束后未领取的奖励作废。");
    body.str("狂欢大奖");
    // u32 coins, u32 experience, u32 not used, u32 gold, u32 reputation, u16 n items, u16 partners
    body.u32(50000).u32(0).u32(0).u32(500).u32(0).u16(1).u16(1002).u16(0).u16(10).u16(0);
    return body.frame(kHelpReply);
}

std::vector<GameFrame> SampleCarnival::count(uint32_t kind)
{
    std::vector<GameFrame> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint8_t today = currentDay();
    // Past the last day nothing is counted; the day would also lie beyond the end of the counters.
    if (today > kDays)
        return out;
    // Any kind other than fights is counted as a recruitment.
    std::vector<uint32_t>& counts = kind == kCountsFights ? m_fights : m_recruits;
    ++counts[today - 1];
    // With counters of 2, 0 and 1 on day 3, main tasks see 3 and today's daily tasks see 1.
    uint32_t all = 0;
    for (uint32_t each : counts)
        all += each;
    for (Day& day : m_days)
    {
        for (uint8_t page : {kPageMain, kPageDaily})
        {
            // A fight today cannot move the daily tasks of another day.
            if (page == kPageDaily && day.day != today)
                continue;
            std::vector<SampleTask> moved;
            for (SampleTask& t : page == kPageMain ? day.main : day.daily)
                if (t.functionType == kind && t.status != kStatusClaimed)
                {
                    progress(t, page == kPageMain ? all : counts[today - 1]);
                    moved.push_back(t);
                }
            // Main tasks of later days are brought up to date in the stored data but not
            // announced; the client hears of them when their day has come.
            if (moved.empty() || day.day > today)
                continue;
            BodyWriter body;
            body.u8(day.day).u8(page).u16(static_cast<uint16_t>(moved.size()));
            for (const SampleTask& t : moved)
                SampleTasks::writeTask(body, t);
            body.u16(0);
            // Each day and page with changed tasks gets a message of its own, so one fight can
            // lead to several.
            out.push_back(body.frame(kTaskChange));
        }
    }
    return out;
}

namespace CarnivalMessages
{
// Registers the request handlers and ties the event to fights, recruitments and the passing of
// days. The state and the purse are fetched anew for each request, so both can be replaced while
// the server runs.
void answerCarnival(GameServer& server, std::shared_ptr<StandInClock> clock, StateOf playing, PurseOf purse,
                    GainSinks sinks, std::function<void(const std::string&)> report)
{
    // Tells what the last answer of that number did when it succeeded (its first byte 1).
    const auto told = [report](uint16_t number, std::vector<GameFrame> frames, const std::string& what) {
        // Only the last frame is looked at, which works because the handlers put their reply after
        // the pushes. A refusal has another first byte and is not reported.
        if (report && !frames.empty() && frames.back().number == number && !frames.back().body.empty() &&
            frames.back().body[0] == 1)
            report(what);
        return frames;
    };
    server.reply(SampleCarnival::kInfo, [playing](const GameFrame&) { return std::vector<GameFrame>{playing()->info()}; });
    server.reply(SampleCarnival::kShopInfo, [playing](const GameFrame& request) { return playing()->shopInfo(request); });
    server.reply(SampleCarnival::kShopBuy, [playing, purse, told](const GameFrame& request) {
        // The request is read a second time here only to name the day in the report; shopBuy()
        // reads and checks it for itself.
        BodyReader in(request.body);
        const unsigned day = in.u8();
        return told(SampleCarnival::kShopBuyReply, playing()->shopBuy(request, *purse()),
                    "carnival offer of day " + std::to_string(day) + " bought");
    });
    server.reply(SampleCarnival::kTaskSubmit, [playing, purse, sinks, told](const GameFrame& request) {
        BodyReader in(request.body);
        // Day and page are read past to reach the task id.
        in.u8();
        in.u8();
        const uint32_t id = in.u32();
        return told(SampleCarnival::kTaskSubmitReply, playing()->submitTask(request, *purse(), sinks),
                    "carnival task " + std::to_string(id) + " claimed");
    });
    server.reply(SampleCarnival::kDraw, [playing, purse, sinks, told](const GameFrame& request) {
        BodyReader in(request.body);
        const unsigned day = in.u8();
        const unsigned group = in.u16();
        return told(SampleCarnival::kDrawReply, playing()->draw(request, *purse(), sinks),
                    "carnival draw " + std::to_string(group) + " of day " + std::to_string(day) + " claimed");
    });
    server.reply(SampleCarnival::kHelp, [](const GameFrame&) { return std::vector<GameFrame>{SampleCarnival::help()}; });
    // 10206 -> 10207 u8 result, 1 fought; 12003 -> ... 12004 u8 code, 1 drawn.
    const auto watchFor = [playing](uint16_t reply, uint32_t kind) {
        // Runs on an answer another handler has already produced and adds to its end, so the
        // client gets the fight or recruitment result before the task changes it caused.
        return [playing, reply, kind](const GameFrame&, std::vector<GameFrame>& answer) {
            // The first byte says the action took place, so a lost fight counts for the tasks as
            // well, while a refused one does not.
            const auto done = std::find_if(answer.begin(), answer.end(), [reply](const GameFrame& frame) {
                return frame.number == reply && !frame.body.empty() && frame.body[0] == 1;
            });
            if (done == answer.end())
                return;
            std::vector<GameFrame> pushes = playing()->count(kind);
            answer.insert(answer.end(), pushes.begin(), pushes.end());
        };
    };
    server.watch(10206, watchFor(10207, SampleCarnival::kCountsFights));
    server.watch(12003, watchFor(12004, SampleCarnival::kCountsRecruits));
    // Without a clock the requests are still answered, but no day change is announced.
    if (!clock)
        return;
    // The callback keeps a plain pointer, so the server must live as long as the clock can still
    // call it.
    GameServer* to = &server;
    clock->onMoved([to, playing](uint32_t before, uint32_t after) {
        // Moving the clock within one day stays quiet. Crossing into another sends the whole info
        // again, since the open days, the daily tasks and the possible draws all depend on the
        // day.
        if (StandInClock::dayOf(before) != StandInClock::dayOf(after))
            to->push(playing()->info());
    });
}
}
}

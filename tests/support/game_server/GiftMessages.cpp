/*
 * Answers gift, sign-in and login reward requests from a player's State. The scripts registered at
 * the end fetch the state and the time anew for each request. List functions first bring the state
 * to the current day and then write it out; claim functions test the request and mark it as
 * claimed under the state's mutex, then pay after releasing it. Gain frames precede the reply,
 * which has to come last because the reporting step reads it there.
 */
#include "GiftMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <string>

namespace zrntest
{
namespace GiftMessages
{
namespace
{
constexpr uint16_t kCoin = 1;
constexpr uint16_t kRecruitToken = 1001;
constexpr uint16_t kHammer = 1002;
// 11012 results.
constexpr uint8_t kClaimed = 0;
constexpr uint8_t kClaimedBefore = 1;
constexpr uint8_t kNotReached = 2;
constexpr uint8_t kNoSuchTier = 3;
constexpr uint8_t kStatusMissed = 0;
constexpr uint8_t kStatusToCome = 1;
constexpr uint8_t kStatusOpen = 2;
constexpr uint8_t kStatusTaken = 3;

// Each entry is a u16 item and a u32 amount between a u16 count and a closing u16 zero, so two
// rewards take 16 bytes.
void writeRewards(BodyWriter& body, const std::vector<Reward>& rewards)
{
    body.u16(static_cast<uint16_t>(rewards.size()));
    for (const Reward& reward : rewards)
        body.u16(reward.item).u32(reward.amount);
    body.u16(0);
}

// Coins and items go to different sinks, with the factor applied to both. It is called without the
// state's mutex, so the sinks do not run under that lock.
void pay(std::vector<GameFrame>& out, const std::vector<Reward>& rewards, uint32_t factor, const GainSinks& sinks)
{
    for (const Reward& reward : rewards)
    {
        if (reward.item == kCoin)
            GainSinks::into(out, sinks.coin, reward.amount * factor);
        else
            GainSinks::into(out, sinks.item, reward.item, reward.amount * factor);
    }
}

// The need works as the tier's key and must match exactly: level 10 finds a tier, 12 finds none.
// The pointer refers to a static table and stays valid.
const Tier* findTier(const std::vector<Tier>& tiers, uint32_t need)
{
    for (const Tier& tier : tiers)
        if (tier.need == need)
            return &tier;
    return nullptr;
}

// Six bytes with the result at index 5, where answerGifts looks for it.
GameFrame claimReply(uint8_t type, uint32_t need, uint8_t result)
{
    return BodyWriter().u8(type).u32(need).u8(result).frame(kGiftClaimReply);
}

// A refusal is a single 0 without the day; a success is 1, the day and the taken status.
GameFrame dayReply(uint16_t number, uint8_t day, bool done)
{
    if (!done)
        return BodyWriter().u8(0).frame(number);
    return BodyWriter().u8(1).u8(day).u8(kStatusTaken).frame(number);
}
} // namespace

const std::vector<Tier>& levelTiers()
{
    static const std::vector<Tier> tiers = {
        {5, {{kCoin, 2000}}},
        {10, {{kCoin, 5000}, {kRecruitToken, 1}}},
        {15, {{kCoin, 8000}, {kHammer, 2}}},
        {20, {{kCoin, 10000}, {kRecruitToken, 2}}},
        {25, {{kCoin, 15000}, {kHammer, 3}}},
        {30, {{kCoin, 20000}, {kRecruitToken, 3}}},
        {40, {{kCoin, 30000}, {kRecruitToken, 5}}},
    };
    return tiers;
}

// The needs are compared with the clock time passed since onlineSince.
const std::vector<Tier>& onlineTiers()
{
    static const std::vector<Tier> tiers = {
        {600, {{kCoin, 1000}}},
        {1800, {{kCoin, 2000}, {kHammer, 1}}},
        {3600, {{kCoin, 3000}, {kRecruitToken, 1}}},
        {7200, {{kCoin, 5000}, {kRecruitToken, 1}, {kHammer, 1}}},
    };
    return tiers;
}

// There is no tier for 4, and a tier must match the streak exactly, so a streak of 4 days has
// nothing to claim.
const std::vector<Tier>& loginDayTiers()
{
    static const std::vector<Tier> tiers = {
        {1, {{kCoin, 1000}}}, {2, {{kCoin, 2000}}}, {3, {{kCoin, 3000}, {kHammer, 1}}}, {5, {{kRecruitToken, 1}}},
    };
    return tiers;
}

// Sevens are tested before threes, so day 21 gets the reward of a seventh day. Day 4 falls through
// to 1,400 coins.
std::vector<Reward> signRewards(uint32_t day)
{
    if (day % 7 == 0)
        return {{kCoin, 3000}, {kRecruitToken, 1}};
    if (day % 3 == 0)
        return {{kCoin, 2000}, {kHammer, 1}};
    return {{kCoin, 1000 + 100 * day}};
}

// The high bit marks a day that can double and the low seven bits hold the VIP level needed: 0x85
// is 0x80 with 5. Zero means no doubling.
uint8_t signDouble(uint32_t day)
{
    // Day 1 doubles from VIP 2, then every fifth day from VIP 5.
    if (day == 1)
        return 0x82;
    return day % 5 == 0 ? 0x85 : 0;
}

std::vector<Reward> loginRewards(uint32_t day)
{
    if (day == kLoginRewardDays)
        return {{kCoin, 10000}, {kRecruitToken, 3}};
    // Grows with the day: day 2 gives 3,000 coins and 2 of kHammer.
    return {{kCoin, 1500 * day}, {kHammer, day}};
}

// The caller holds the state's mutex. Calls later on the same day change nothing, so a login is
// counted once a day.
void State::settleLogin(uint32_t now)
{
    const uint32_t today = StandInClock::dayOf(now);
    if (today == lastLoginDay)
        return;
    // With the last login on day 10 and a streak of 3, day 11 makes it 4 and day 12 resets it to
    // 1. The total in loginDays is not reset by a gap.
    consecutiveDays = lastLoginDay != kNever && lastLoginDay + 1 == today ? consecutiveDays + 1 : 1;
    ++loginDays;
    lastLoginDay = today;
}

// The caller holds the state's mutex. The first call on a new day restarts the count and forgets
// the online claims, so those tiers can be earned again.
void State::settleOnline(uint32_t now)
{
    const uint32_t today = StandInClock::dayOf(now);
    if (today == onlineDay)
        return;
    // The first count starts now; a day that follows one counted starts at its midnight.
    onlineSince = onlineDay == kNever ? now : StandInClock::startOfDay(now);
    onlineDay = today;
    claimedOnline.clear();
}

// Counts calendar days from the opening day and wraps to 1 after kSignDays. With the opening on
// day 100, day 102 gives 3. A time before the opening gives 1, as the unsigned subtraction could
// otherwise wrap.
uint32_t signDayAt(uint32_t opening, uint32_t now)
{
    const uint32_t days = now < opening ? 0 : StandInClock::dayOf(now) - StandInClock::dayOf(opening);
    return days % kSignDays + 1;
}

namespace
{
// Number of full rounds since the opening; it goes up when signDayAt returns to 1.
uint32_t signCycleAt(uint32_t opening, uint32_t now)
{
    return now < opening ? 0 : (StandInClock::dayOf(now) - StandInClock::dayOf(opening)) / kSignDays;
}

// Compares for any difference, so a clock set back into an earlier round clears the signed days
// too. The caller holds the mutex.
void settleSign(State& state, uint32_t opening, uint32_t now)
{
    const uint32_t cycle = signCycleAt(opening, now);
    if (cycle == state.signCycle)
        return;
    state.signCycle = cycle;
    state.signedDays.clear();
}

// The value is the player's progress towards the tiers; each tier then carries its need, a claimed
// flag and its rewards.
void writeGroup(BodyWriter& body, uint8_t type, uint32_t value, const std::vector<Tier>& tiers,
                const std::set<uint32_t>& claimed)
{
    body.u8(type).u32(value).u16(static_cast<uint16_t>(tiers.size()));
    for (const Tier& tier : tiers)
    {
        body.u32(tier.need).u8(claimed.count(tier.need) ? 1 : 0);
        writeRewards(body, tier.rewards);
    }
}
} // namespace

GameFrame giftList(State& state, uint32_t now)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleLogin(now);
    state.settleOnline(now);
    BodyWriter body;
    // Must match the number of writeGroup calls below.
    body.u16(3);
    writeGroup(body, kOnline, now - state.onlineSince, onlineTiers(), state.claimedOnline);
    // The level group sends 0 as its value; the level itself is only given to claimGift.
    writeGroup(body, kLevel, 0, levelTiers(), state.claimedLevel);
    writeGroup(body, kLoginDays, state.consecutiveDays, loginDayTiers(), state.claimedLoginDays);
    return body.frame(kGiftListReply);
}

// The result codes are tested in order: no such tier, claimed before, not reached. A refusal
// returns only the reply and leaves the claims as they were.
std::vector<GameFrame> claimGift(State& state, const GameFrame& request, uint32_t now, uint16_t level,
                                 const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t type = in.u8();
    const uint32_t need = in.u32();
    // A body of the wrong size is answered like an unknown tier, with the type and need as they
    // were read.
    if (!in.atEnd())
        return {claimReply(type, need, kNoSuchTier)};
    std::vector<Reward> rewards;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.settleOnline(now);
        const std::vector<Tier>* tiers = type == kOnline ? &onlineTiers()
                                         : type == kLevel ? &levelTiers()
                                         : type == kLoginDays ? &loginDayTiers()
                                                               : nullptr;
        // An unknown type also ends up with the login-day set, but its tiers are null, so the
        // function returns before the set is used.
        std::set<uint32_t>* claimed = type == kOnline ? &state.claimedOnline
                                      : type == kLevel ? &state.claimedLevel
                                                        : &state.claimedLoginDays;
        const Tier* tier = tiers ? findTier(*tiers, need) : nullptr;
        if (!tier)
            return {claimReply(type, need, kNoSuchTier)};
        if (claimed->count(need))
            return {claimReply(type, need, kClaimedBefore)};
        // With 1,900 passed online, the tiers of 600 and 1,800 can be claimed and 3,600 is
        // refused.
        const uint32_t reached = type == kOnline ? now - state.onlineSince
                                 : type == kLevel ? level
                                                   : state.consecutiveDays;
        // Login-day tiers are taken on their day only.
        if (reached < need || (type == kLoginDays && need != reached))
            return {claimReply(type, need, kNotReached)};
        // Marked before the lock is released, so a second claim for the same tier finds it taken
        // and is not paid.
        claimed->insert(need);
        rewards = tier->rewards;
    }
    std::vector<GameFrame> out;
    pay(out, rewards, 1, sinks);
    out.push_back(claimReply(type, need, kClaimed));
    return out;
}

// Writes three lists of kSignDays entries, each with its own count: rewards, doubling and status.
GameFrame signList(State& state, uint32_t opening, uint32_t now)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    settleSign(state, opening, now);
    const uint32_t today = signDayAt(opening, now);
    BodyWriter body;
    body.u16(kSignDays);
    for (uint32_t day = 1; day <= kSignDays; ++day)
        writeRewards(body, signRewards(day));
    body.u16(kSignDays);
    for (uint32_t day = 1; day <= kSignDays; ++day)
        body.u8(signDouble(day));
    body.u16(kSignDays);
    // Taken is tested first, so today shows as open only until it is signed. On day 5, an unsigned
    // day 4 is missed and day 6 is still to come.
    for (uint32_t day = 1; day <= kSignDays; ++day)
        body.u8(state.signedDays.count(day) ? kStatusTaken
                : day == today             ? kStatusOpen
                : day < today              ? kStatusMissed
                                           : kStatusToCome);
    return body.frame(kSignListReply);
}

std::vector<GameFrame> sign(State& state, const GameFrame& request, uint32_t opening, uint32_t now, uint8_t vip,
                            const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t day = in.u8();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        settleSign(state, opening, now);
        // Only today can be signed, and once per round. As signDayAt starts at 1, day 0 is refused
        // here as well.
        if (!in.atEnd() || day != signDayAt(opening, now) || state.signedDays.count(day))
            return {dayReply(kSignReply, day, false)};
        state.signedDays.insert(day);
    }
    const uint8_t doubled = signDouble(day);
    // Day 5 pays 1,500 coins, or 3,000 from VIP 5.
    const bool twice = (doubled & 0x80) != 0 && vip >= (doubled & 0x7f);
    std::vector<GameFrame> out;
    pay(out, signRewards(day), twice ? 2 : 1, sinks);
    out.push_back(dayReply(kSignReply, day, true));
    return out;
}

GameFrame loginList(State& state, uint32_t now)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    state.settleLogin(now);
    BodyWriter body;
    body.u16(kLoginRewardDays);
    for (uint32_t day = 1; day <= kLoginRewardDays; ++day)
        writeRewards(body, loginRewards(day));
    body.u16(kLoginRewardDays);
    // With three login days, days 1 to 3 are open until claimed, and later ones carry the missed
    // status.
    for (uint32_t day = 1; day <= kLoginRewardDays; ++day)
        body.u8(state.claimedLoginRewards.count(day) ? kStatusTaken
                : day <= state.loginDays              ? kStatusOpen
                                                      : kStatusMissed);
    return body.frame(kLoginListReply);
}

std::vector<GameFrame> claimLogin(State& state, const GameFrame& request, uint32_t now, const GainSinks& sinks)
{
    BodyReader in(request.body);
    const uint8_t day = in.u8();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.settleLogin(now);
        // Past days stay claimable, since the total of login days is the limit and not the streak:
        // after 4 login days, day 2 can still be taken.
        if (!in.atEnd() || day == 0 || day > kLoginRewardDays || day > state.loginDays ||
            state.claimedLoginRewards.count(day))
            return {dayReply(kLoginClaimReply, day, false)};
        state.claimedLoginRewards.insert(day);
    }
    std::vector<GameFrame> out;
    pay(out, loginRewards(day), 1, sinks);
    out.push_back(dayReply(kLoginClaimReply, day, true));
    return out;
}

void answerGifts(GameServer& server, std::shared_ptr<StandInClock> clock, uint32_t opening, StateOf playing,
                 Player player, GainSinks sinks, std::function<void(const std::string&)> report)
{
    const auto tell = [report](const std::vector<GameFrame>& frames, uint16_t reply, const std::string& what) {
        // The reply comes last; a success is 0 for the gift list, 1 for the days.
        const Bytes& body = frames.back().body;
        // A gift reply counts as done only at its full 6 bytes with result 0, since its first byte
        // is the type and not a success flag.
        const bool done = reply == kGiftClaimReply ? body.size() == 6 && body[5] == kClaimed
                                                   : !body.empty() && body[0] == 1;
        if (report && done)
            report(what);
    };
    server.reply(kGiftList, [clock, playing](const GameFrame&) {
        return std::vector<GameFrame>{giftList(*playing(), clock->now())};
    });
    server.reply(kGiftClaim, [clock, playing, player, sinks, tell](const GameFrame& request) {
        std::vector<GameFrame> frames = claimGift(*playing(), request, clock->now(), player.level(), sinks);
        // The request is read a second time only to word the report; the frames are already built.
        BodyReader in(request.body);
        const unsigned type = in.u8();
        const unsigned need = in.u32();
        tell(frames, kGiftClaimReply, "gift " + std::to_string(type) + " of " + std::to_string(need) + " claimed");
        return frames;
    });
    server.reply(kSignList, [clock, opening, playing](const GameFrame&) {
        return std::vector<GameFrame>{signList(*playing(), opening, clock->now())};
    });
    server.reply(kSign, [clock, opening, playing, player, sinks, tell](const GameFrame& request) {
        std::vector<GameFrame> frames = sign(*playing(), request, opening, clock->now(), player.vipLevel(), sinks);
        // An empty request is refused by sign but still reaches this line, so the first byte is
        // read only if there is one.
        const unsigned day = request.body.empty() ? 0 : request.body[0];
        tell(frames, kSignReply, "signed in on day " + std::to_string(day));
        return frames;
    });
    server.reply(kLoginList, [clock, playing](const GameFrame&) {
        return std::vector<GameFrame>{loginList(*playing(), clock->now())};
    });
    server.reply(kLoginClaim, [clock, playing, sinks, tell](const GameFrame& request) {
        std::vector<GameFrame> frames = claimLogin(*playing(), request, clock->now(), sinks);
        const unsigned day = request.body.empty() ? 0 : request.body[0];
        tell(frames, kLoginClaimReply, "login reward of day " + std::to_string(day) + " claimed");
        return frames;
    });
}
} // namespace GiftMessages
} // namespace zrntest

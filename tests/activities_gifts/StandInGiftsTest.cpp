#include "BodyReader.h"
#include "BodyWriter.h"
#include "GiftMessages.h"

#include <gtest/gtest.h>

namespace
{
namespace Gifts = zrntest::GiftMessages;
using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
constexpr uint32_t kDay = zrntest::StandInClock::kDaySeconds;
constexpr uint32_t kOpening = 20000u * kDay;

// The result byte of an 11012 reply.
uint8_t giftResult(const std::vector<GameFrame>& frames)
{
    // The result is the sixth byte, behind a u8 and a u32 that have to be read past in this order.
    // An empty list breaks the precondition of back().
    BodyReader in(frames.back().body);
    in.u8();
    in.u32();
    return in.u8();
}

GameFrame giftClaim(uint8_t type, uint32_t need)
{
    return BodyWriter().u8(type).u32(need).frame(Gifts::kGiftClaim);
}

TEST(StandInGifts, OnlineTiersFollowTheClockAndStartAgainOnANewDay)
{
    Gifts::State state;
    zrntest::GainSinks sinks;
    uint32_t coins = 0;
    sinks.coin = [&coins](uint32_t amount) {
        coins += amount;
        return std::vector<GameFrame>{};
    };
    const uint32_t login = kOpening + 3600;
    Gifts::giftList(state, login);
    // The rows share one state, so their order counts: 599 s is one short and gives 2, 600 s pays
    // and gives 0, and asking again a second later gives 1.
    const struct
    {
        uint32_t after;
        uint32_t need;
        uint8_t result;
    } cases[] = {{599, 600, 2}, {600, 600, 0}, {601, 600, 1}, {1799, 1800, 2}, {7200, 1800, 0}, {7200, 999, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(giftResult(Gifts::claimGift(state, giftClaim(Gifts::kOnline, c.need), login + c.after, 1, sinks)),
                  c.result)
            << c.after << " s for " << c.need;
    EXPECT_EQ(coins, 1000u + 2000u);
    // Tomorrow the count starts at midnight and the tiers are open again.
    const uint32_t tomorrow = kOpening + kDay + 600;
    EXPECT_EQ(giftResult(Gifts::claimGift(state, giftClaim(Gifts::kOnline, 600), tomorrow, 1, sinks)), 0);
    EXPECT_EQ(giftResult(Gifts::claimGift(state, giftClaim(Gifts::kOnline, 1800), tomorrow, 1, sinks)), 2);
    // Level tiers by the role's level.
    EXPECT_EQ(giftResult(Gifts::claimGift(state, giftClaim(Gifts::kLevel, 25), tomorrow, 24, sinks)), 2);
    EXPECT_EQ(giftResult(Gifts::claimGift(state, giftClaim(Gifts::kLevel, 25), tomorrow, 25, sinks)), 0);
}

TEST(StandInGifts, OneSignADayDoubledFromTheDaysVipLevel)
{
    Gifts::State state;
    zrntest::GainSinks sinks;
    uint32_t coins = 0;
    sinks.coin = [&coins](uint32_t amount) {
        coins += amount;
        return std::vector<GameFrame>{};
    };
    const auto signDay = [&](uint8_t day, uint32_t now, uint8_t vip) {
        // Here 1 means signed and 0 refused, while in the 11012 result 0 is the success.
        const std::vector<GameFrame> frames =
            Gifts::sign(state, BodyWriter().u8(day).frame(Gifts::kSign), kOpening, now, vip, sinks);
        return frames.back().body.at(0);
    };
    // Day 1 doubles from VIP 2; day 5 from VIP 5.
    EXPECT_EQ(signDay(2, kOpening + 10, 3), 0) << "not today";
    EXPECT_EQ(signDay(1, kOpening + 10, 3), 1);
    EXPECT_EQ(coins, 2 * 1100u);
    EXPECT_EQ(signDay(1, kOpening + 20, 3), 0) << "once a day";
    coins = 0;
    EXPECT_EQ(signDay(5, kOpening + 4 * kDay, 3), 1);
    EXPECT_EQ(coins, 1500u) << "VIP 3 below the day's VIP 5";
    // The calendar: day 1 signed, days 2-4 missed, day 5 signed, day 6 to come.
    const GameFrame list = Gifts::signList(state, kOpening, kOpening + 4 * kDay);
    // The statuses are the last kSignDays bytes, so counting from the end avoids parsing what
    // stands before them.
    const std::vector<uint8_t> statuses(list.body.end() - Gifts::kSignDays, list.body.end());
    EXPECT_EQ(std::vector<uint8_t>(statuses.begin(), statuses.begin() + 6), (std::vector<uint8_t>{3, 0, 0, 0, 3, 1}));
    // A new month signs afresh.
    EXPECT_EQ(signDay(1, kOpening + Gifts::kSignDays * kDay, 5), 1);
}
} // namespace

// One account's gold, coins and energy as every feature of the stand-in game server sees them.
#include "AccountService.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "StandInClient.h"
#include "StandInServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace {

constexpr uint32_t kDungeon = 100101; // cleared with three stars: 6 energy, 300 coins, 10 rounds a day
constexpr uint64_t kEnergySupplement = 990051;

struct Purse {
    uint32_t coin = 0;
    uint32_t gold = 0;
    uint32_t goldBonus = 0;
    uint16_t energy = 0;
};

// A client that reads its purse and spends it.
class Client : public StandInClient {
public:
    using StandInClient::StandInClient;

    std::optional<Purse> roleInfo()
    {
        const std::optional<GameFrame> info = ask(BodyWriter().frame(10101), 10102);
        if (!info)
            return std::nullopt;
        BodyReader in(info->body);
        in.u32();
        in.str();
        in.u8();
        in.str();
        in.u32();
        in.u16();
        in.u64();
        Purse purse;
        purse.coin = in.u32();
        in.u32();
        purse.gold = in.u32();
        purse.goldBonus = in.u32();
        in.u32();
        in.u8();
        in.u32();
        purse.energy = in.u16();
        return in.ok() ? std::optional<Purse>(purse) : std::nullopt;
    }

    // The first byte of the reply: a status or result.
    int sweep(uint16_t rounds, int* swept = nullptr)
    {
        const std::optional<GameFrame> reply = ask(BodyWriter().u32(kDungeon).u16(rounds).frame(10214), 10215);
        if (swept)
            *swept = reply && reply->body.size() >= 2 ? reply->body[1] : 0;
        return reply && !reply->body.empty() ? reply->body[0] : -1;
    }
    int reset() { return first(ask(BodyWriter().u32(kDungeon).frame(10221), 10222)); }
    int buy(uint16_t goods, uint8_t count)
    {
        return first(ask(BodyWriter().u16(10001).u16(goods).u8(count).frame(10704), 10705));
    }
};

uint32_t u32Of(const std::optional<GameFrame>& frame)
{
    if (!frame)
        return 0;
    BodyReader in(frame->body);
    return in.u32();
}

uint16_t u16Of(const std::optional<GameFrame>& frame)
{
    if (!frame)
        return 0;
    BodyReader in(frame->body);
    return in.u16();
}

} // namespace

TEST(StandInPurse, EveryFeatureOfAnAccountSpendsAndFillsOneRecordOfItsOwn)
{
    StandInServices services;
    services.accountService()->book().addAccount("second", "second1", true);
    std::unique_ptr<Client> sample = std::make_unique<Client>(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample->signedIn());
    const std::optional<Purse> start = sample->roleInfo();
    ASSERT_TRUE(start);

    // Sweeps spend the energy down until one more round is refused.
    int swept = 0;
    ASSERT_EQ(sample->sweep(10, &swept), 1);
    ASSERT_EQ(sample->reset(), 1) << "the first reset is paid";
    ASSERT_EQ(sample->sweep(10, &swept), 1);
    // The reset's gold pushes follow its reply: bonus gold went first.
    ASSERT_GE(start->goldBonus, 20u);
    EXPECT_EQ(u32Of(sample->pushed(10112)), start->goldBonus - 20) << "the reset's payment is pushed";
    EXPECT_EQ(u32Of(sample->pushed(10111)), start->gold);
    const uint16_t low = u16Of(sample->pushed(10114));
    ASSERT_LT(low, 6u) << "no energy left for another round";
    EXPECT_EQ(sample->sweep(1), 2) << "energy short";

    // The supplement's energy is there for the sweeps.
    ASSERT_TRUE(sample->ask(BodyWriter().u64(kEnergySupplement).u8(1).frame(10617), 10618));
    EXPECT_EQ(u16Of(sample->pushed(10114)), low + 60);
    ASSERT_EQ(sample->sweep(10, &swept), 1) << "the supplement's energy counts for the campaign";
    EXPECT_EQ(swept, 6) << "the attempts left after the reset";
    EXPECT_EQ(u16Of(sample->pushed(10114)), low + 60 - 36);

    // Gold spent in the shop is gone for the campaign's next reset.
    const std::optional<Purse> before = sample->roleInfo();
    ASSERT_TRUE(before);
    EXPECT_EQ(uint64_t{before->gold} + before->goldBonus, uint64_t{start->gold} + start->goldBonus - 20);
    ASSERT_EQ(sample->buy(4, 3), 1);
    EXPECT_EQ(u32Of(sample->pushed(10112)), 0u) << "bonus gold goes first";
    ASSERT_EQ(sample->buy(5, 4), 1);
    const uint32_t left = u32Of(sample->pushed(10111));
    EXPECT_EQ(left, before->gold + before->goldBonus - 340);
    ASSERT_LT(left, 50u) << "less than the second reset";
    EXPECT_EQ(sample->reset(), 6) << "gold short";

    // Coins won in the campaign show in a later coin push.
    ASSERT_TRUE(sample->ask(BodyWriter().str("ZRN2027").frame(12201), 12202));
    const uint32_t coins = start->coin + 20 * 300 + 500;
    EXPECT_EQ(u32Of(sample->answer(10109)), coins) << "twenty sweep rounds of 300 coins and the gift code's 500";

    // A new login sees the same record.
    sample = std::make_unique<Client>(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample->signedIn());
    const std::optional<Purse> again = sample->roleInfo();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->coin, coins);
    EXPECT_EQ(again->gold + again->goldBonus, left);
    EXPECT_EQ(again->energy, low + 60 - 36);

    // Another account keeps its own.
    Client second(services, "second");
    ASSERT_TRUE(second.signedIn());
    const std::optional<Purse> other = second.roleInfo();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->coin, start->coin);
    EXPECT_EQ(other->gold, start->gold);
    EXPECT_EQ(other->goldBonus, start->goldBonus);
    EXPECT_EQ(other->energy, start->energy);
    EXPECT_EQ(second.sweep(10, &swept), 1) << "its own attempts and energy";
    EXPECT_EQ(swept, 10);
}

#include "ActivityFixture.h"
#include "VipGiftMessages.h"

#include "activities/ZRN_FunctionVipGift.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include <chrono>

namespace activitytest
{
namespace
{
using namespace std::chrono_literals;
namespace VipGift = zrntest::VipGiftMessages;

class DailyVipGift : public ActivityFixture
{
protected:
    static ZRN_FunctionVipGift* gift()
    {
        return dynamic_cast<ZRN_FunctionVipGift*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionVipGift::kFunctionType));
    }
    static GameFrame info(uint8_t bought, const std::vector<std::pair<uint16_t, uint32_t>>& items, uint32_t full,
                          uint32_t price)
    {
        BodyWriter body;
        body.u8(bought).u16(static_cast<uint16_t>(items.size()));
        for (const auto& [id, amount] : items)
            body.u16(id).u32(amount);
        body.u16(0).u32(full).u32(price);
        return body.frame(ZRN_FunctionVipGift::kInfoReply);
    }
    static GameFrame drawn(uint8_t result) { return BodyWriter().u8(result).frame(ZRN_FunctionVipGift::kDrawReply); }
    static std::vector<uint16_t> rewardIds()
    {
        engine::RefVector<ZRN_RewardData> list;
        gift()->GetRewards(list);
        std::vector<uint16_t> ids;
        for (const ZRN_RewardData* reward : list)
            ids.push_back(reward->getValue());
        return ids;
    }
};

TEST_F(DailyVipGift, TheInfoSetsTheFlagAndReplacesTheRewardsAndPrices)
{
    ASSERT_NE(gift(), nullptr);
    EXPECT_FALSE(gift()->getReceived()) << "nothing to buy before the first reply";
    deliver(gift(), info(0, {{3801, 2}, {1002, 6}}, 150, 60));
    EXPECT_TRUE(gift()->getReceived());
    EXPECT_EQ(gift()->getOriginPrice(), 150u);
    EXPECT_EQ(gift()->getPrice(), 60u);
    EXPECT_EQ(rewardIds(), (std::vector<uint16_t>{3801, 1002}));
    deliver(gift(), info(1, {{1001, 1}}, 200, 80));
    EXPECT_FALSE(gift()->getReceived()) << "bought today";
    EXPECT_EQ(rewardIds(), (std::vector<uint16_t>{1001})) << "a second reply replaces the rewards";
    EXPECT_EQ(gift()->getPrice(), 80u);
}

TEST_F(DailyVipGift, OnlyABoughtResultClosesTheDailyReward)
{
    const struct
    {
        uint8_t result;
        bool claimable;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases)
    {
        deliver(gift(), info(0, {{3801, 1}}, 10, 5));
        deliver(gift(), drawn(c.result));
        EXPECT_EQ(gift()->getReceived(), c.claimable) << "result " << int(c.result);
    }
}

TEST_F(DailyVipGift, TheStandInSellsTheRewardOnceADayAndChargesTheGold)
{
    auto roster = std::make_shared<zrntest::PartnerMessages::Roster>();
    roster->player = zrntest::SamplePlayer::first();
    const uint8_t vip = roster->player.vipLevel;
    const uint32_t gold = roster->player.gold + roster->player.goldBonus;
    auto state = std::make_shared<VipGift::State>();
    VipGift::answerVipGift(m_server, roster, state, [this] { return clock->now(); });

    gift()->onLoading();
    ASSERT_TRUE(waitUntil([] { return gift()->getPrice() != 0; }));
    EXPECT_TRUE(gift()->getReceived());
    EXPECT_EQ(gift()->getPrice(), VipGift::priceOf(vip));
    EXPECT_EQ(rewardIds().size(), VipGift::rewardsOf(vip).size());

    ZRN_FunctionVipGift::sendDailyVipDraw();
    ASSERT_TRUE(waitUntil([] { return !gift()->getReceived(); }));
    {
        std::lock_guard<std::mutex> lock(roster->mutex);
        EXPECT_EQ(roster->player.gold + roster->player.goldBonus, gold - VipGift::priceOf(vip));
    }
    // A second purchase the same day is refused; the next day sells again.
    std::vector<GameFrame> again = VipGift::draw(roster->player, *state, clock->today());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.back().body.at(0), 1);
    clock->toNextDay();
    gift()->onLoading();
    ASSERT_TRUE(waitUntil([] { return gift()->getReceived(); }));
}

TEST(DailyVipGiftStandIn, RefusesWithoutAVipLevelOrEnoughGold)
{
    VipGift::State state;
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.vipLevel = 0;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 2);
    player.vipLevel = 5;
    player.gold = VipGift::priceOf(5) - 1;
    player.goldBonus = 0;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 3);
    player.goldBonus = 1;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 0) << "bonus gold pays too";
    EXPECT_EQ(player.gold + player.goldBonus, 0u);
}

} // namespace
} // namespace activitytest

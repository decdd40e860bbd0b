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

// All helpers are static, so the capture-free lambdas given to waitUntil can call gift() on every
// poll.
class DailyVipGift : public ActivityFixture
{
protected:
    // Yields null if the registered function is of another class; the first test asserts against
    // that.
    static ZRN_FunctionVipGift* gift()
    {
        return dynamic_cast<ZRN_FunctionVipGift*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionVipGift::kFunctionType));
    }
    // Two items make a body of 1 + 2 + 2 x 6 + 2 + 4 + 4 = 25 bytes. The item count is cut to 16
    // bits.
    static GameFrame info(uint8_t bought, const std::vector<std::pair<uint16_t, uint32_t>>& items, uint32_t full,
                          uint32_t price)
    {
        BodyWriter body;
        body.u8(bought).u16(static_cast<uint16_t>(items.size()));
        for (const auto& [id, amount] : items)
            body.u16(id).u32(amount);
        // The zero word stands between the items and the prices and keeps both prices at their
        // offset.
        body.u16(0).u32(full).u32(price);
        return body.frame(ZRN_FunctionVipGift::kInfoReply);
    }
    static GameFrame drawn(uint8_t result) { return BodyWriter().u8(result).frame(ZRN_FunctionVipGift::kDrawReply); }
    // Keeps the controller's order, so the tests compare order as well as content. Amounts are not
    // checked.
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

// getReceived is true while the reward can still be bought, the reverse of the reply's first byte:
// 0 gives true, 1 gives false. Before any reply it is false as well.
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

// Refusals leave the flag alone, so the player can try again after topping up gold or VIP level.
TEST_F(DailyVipGift, OnlyABoughtResultClosesTheDailyReward)
{
    const struct
    {
        uint8_t result;
        bool claimable;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto& c : cases)
    {
        // Makes the reward claimable again for each case; otherwise the false left by result 0
        // would carry over into result 1.
        deliver(gift(), info(0, {{3801, 1}}, 10, 5));
        deliver(gift(), drawn(c.result));
        EXPECT_EQ(gift()->getReceived(), c.claimable) << "result " << int(c.result);
    }
}

// Runs the whole round trip: onLoading asks for the info, the draw request buys, and the flag
// changes only when the server's reply has been handled.
TEST_F(DailyVipGift, TheStandInSellsTheRewardOnceADayAndChargesTheGold)
{
    auto roster = std::make_shared<zrntest::PartnerMessages::Roster>();
    roster->player = zrntest::SamplePlayer::first();
    const uint8_t vip = roster->player.vipLevel;
    // Both kinds of gold are summed because a purchase may take from either one; only the total is
    // predictable here.
    const uint32_t gold = roster->player.gold + roster->player.goldBonus;
    auto state = std::make_shared<VipGift::State>();
    VipGift::answerVipGift(m_server, roster, state, [this] { return clock->now(); });

    gift()->onLoading();
    // Relies on the price being zero until the info reply has been handled.
    ASSERT_TRUE(waitUntil([] { return gift()->getPrice() != 0; }));
    EXPECT_TRUE(gift()->getReceived());
    EXPECT_EQ(gift()->getPrice(), VipGift::priceOf(vip));
    EXPECT_EQ(rewardIds().size(), VipGift::rewardsOf(vip).size());

    ZRN_FunctionVipGift::sendDailyVipDraw();
    // Only result 0 clears the flag, so the end of this wait also proves that the sale was
    // accepted.
    ASSERT_TRUE(waitUntil([] { return !gift()->getReceived(); }));
    {
        std::lock_guard<std::mutex> lock(roster->mutex);
        EXPECT_EQ(roster->player.gold + roster->player.goldBonus, gold - VipGift::priceOf(vip));
    }
    // A second purchase the same day is refused; the next day sells again.
    std::vector<GameFrame> again = VipGift::draw(roster->player, *state, clock->today());
    // This draw is called directly but on the state the server used, so the purchase made over the
    // connection is what refuses it.
    ASSERT_FALSE(again.empty());
    // The result is taken from the last frame, whatever frames come before it.
    EXPECT_EQ(again.back().body.at(0), 1);
    clock->toNextDay();
    gift()->onLoading();
    ASSERT_TRUE(waitUntil([] { return gift()->getReceived(); }));
}

// Refused draws must not use up the day: all three calls share one state and day 1, and the third
// still sells.
TEST(DailyVipGiftStandIn, RefusesWithoutAVipLevelOrEnoughGold)
{
    VipGift::State state;
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.vipLevel = 0;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 2);
    player.vipLevel = 5;
    // One short of the price is refused with 3; the single bonus gold added below meets the price
    // exactly and leaves 0 of both.
    player.gold = VipGift::priceOf(5) - 1;
    player.goldBonus = 0;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 3);
    player.goldBonus = 1;
    EXPECT_EQ(VipGift::draw(player, state, 1).back().body.at(0), 0) << "bonus gold pays too";
    EXPECT_EQ(player.gold + player.goldBonus, 0u);
}

} // namespace
} // namespace activitytest

#include "activities/ZRN_ActivityVipGift.h"
#include "activities/ZRN_VipGiftMain.h"
#include "activities/ZRN_VipGiftPacks.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "RoleMessages.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopGoodsTemplate.h"
#include "shops/ZRN_ShopTemplate.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "shops/ZRN_VipConfig.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace activitytest
{
namespace
{
// The shipped VIP gift shop, with its packs' bought counts and limits set by each case, on a
// role of a chosen VIP level and paid gold.
class VipPacks : public DailyVipGift
{
protected:
    // The base fixture comes up first, then the shop and recharge tables that the packs and the
    // window read.
    void SetUp() override
    {
        DailyVipGift::SetUp();
        ZRN_ShopTemplateData::getInstance()->load();
        ZRN_RechargeSystem::getInstance()->load();
        // A fatal failure in SetUp keeps the test body from running, so the tests use shop()
        // without checking it again.
        ASSERT_NE(ZRN_VipGiftPacks::shop(), nullptr);
    }
    // Dropping the shop data also drops the counts written by stock, so they cannot reach the next
    // test. The base class's singletons go last.
    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_ShopTemplateData>::destroyInstance();
        ZRN_Singleton<ZRN_RechargeSystem>::destroyInstance();
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_PartnerTemplateData::destroyInstance();
        DailyVipGift::destroyExtraSingletons();
    }
    // Goes through a role reply instead of setting fields. A failed assert leaves only this
    // helper; the calling test runs on with the failure recorded.
    static void setRole(uint8_t vipLevel, uint32_t totalPaid = 0)
    {
        zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
        player.vipLevel = vipLevel;
        player.goldTotalPaid = totalPaid;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
        ASSERT_EQ(ZRN_RoleData::getInstance()->getVipLevel(), vipLevel);
    }
    // Goods 101 (VIP 1) and 102 (VIP 3) of the shipped shop.
    static ZRN_ShopGoodsTemplate* pack(uint16_t goodsId) { return ZRN_VipGiftPacks::shop()->getShopGoodsTemplate(goodsId); }
    // Changes the shared goods in place, with no reply sent, so a window that is already open does
    // not notice until one arrives.
    static void stock(uint16_t goodsId, int32_t buyNum, int32_t bought)
    {
        pack(goodsId)->setBuyNum(buyNum);
        pack(goodsId)->setRealBuyNum(bought);
    }
    static std::vector<uint16_t> listed(const ZRN_VipGiftMain& window)
    {
        std::vector<uint16_t> ids;
        for (const ZRN_ShopGoodsTemplate* goods : window.getPacks())
            ids.push_back(goods->getGoodsID());
        return ids;
    }
    static GameFrame buyReply(uint8_t result, uint16_t shopId)
    {
        return BodyWriter().u8(result).u16(shopId).frame(ZRN_FunctionShop::kBuyReply);
    }
};

// A pack is sold out when its limit is not -1 and bought has reached it: 1 of 2 is still open,
// while 0 of 0 is sold out at once. Listing needs stock and a near enough level; buying needs VIP
// 3 itself, so VIP 2 sees pack 102 but cannot buy it.
TEST_F(VipPacks, SoldOutListedAndBuyableFollowTheLimitAndTheVipLevelWithMinusOneUnlimited)
{
    const struct
    {
        int32_t buyNum;
        int32_t bought;
        int vip;
        bool soldOut, listed, buyable;
    } cases[] = {
        // pack 102 needs VIP 3
        {1, 0, 3, false, true, true},   {1, 1, 3, true, false, false},  {2, 1, 3, false, true, true},
        {-1, 0, 3, false, true, true},  {-1, 40, 3, false, true, true}, {1, 0, 2, false, true, false},
        {1, 0, 0, false, true, false},  {-1, 5, 0, false, true, false}, {0, 0, 5, true, false, false},
    };
    for (const auto& c : cases)
    {
        stock(102, c.buyNum, c.bought);
        const ZRN_ShopGoodsTemplate& goods = *pack(102);
        EXPECT_EQ(ZRN_VipGiftPacks::isSoldOut(goods), c.soldOut) << c.buyNum << "/" << c.bought << " vip " << c.vip;
        EXPECT_EQ(ZRN_VipGiftPacks::isListed(goods, c.vip), c.listed) << c.buyNum << "/" << c.bought << " vip " << c.vip;
        EXPECT_EQ(ZRN_VipGiftPacks::isBuyable(goods, c.vip), c.buyable) << c.buyNum << "/" << c.bought << " vip " << c.vip;
    }
}

TEST_F(VipPacks, TheRedDotShowsABuyablePackAndAnUnlimitedOneCounts)
{
    const auto activity = ZRN_ActivityVipGift::create();
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->isOpen());
    setRole(3);
    // Pack 101 has to be sold out too, since VIP 3 could buy it and the dot would show for that
    // reason.
    stock(101, 1, 1);
    stock(102, 1, 1);
    EXPECT_FALSE(activity->actived()) << "both bought out";
    stock(102, -1, 7);
    EXPECT_TRUE(activity->actived()) << "an unlimited pack stays buyable";
    setRole(2);
    EXPECT_FALSE(activity->actived()) << "VIP 2 cannot buy the VIP 3 pack";
}

TEST_F(VipPacks, TheWindowListsPacksUpToThreeLevelsAheadAndDropsOneSoldOutOnlyOnAReplyOfItsShop)
{
    setRole(0);
    stock(101, 1, 0);
    stock(102, 1, 0);
    // The window is never added to a scene; the RefPtr is what keeps it alive.
    engine::RefPtr<ZRN_VipGiftMain> window = ZRN_VipGiftMain::create(gift());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(listed(*window), (std::vector<uint16_t>{101, 102})) << "VIP 0 sees the VIP 3 pack";
    EXPECT_EQ(window->getVipLevelLabel()->getString(), "V0");

    // Pack 101 bought out elsewhere: a reply of the item shop leaves the list alone, one of
    // the VIP gift shop drops the row.
    stock(101, 1, 1);
    deliver(window.get(), buyReply(1, ZRN_ShopTemplateData::kItemShop));
    EXPECT_EQ(listed(*window), (std::vector<uint16_t>{101, 102}));
    // Result 2 is enough to rebuild the list; what counts is the shop id.
    deliver(window.get(), buyReply(2, ZRN_VipGiftPacks::kShopId));
    EXPECT_EQ(listed(*window), (std::vector<uint16_t>{102}));

    // An unlimited pack stays after purchases.
    stock(102, -1, 3);
    deliver(window.get(), buyReply(1, ZRN_VipGiftPacks::kShopId));
    EXPECT_EQ(listed(*window), (std::vector<uint16_t>{102}));
}

// The amounts are unsigned: 5000 - 7000 would wrap to 4294965296, so anything paid beyond the need
// has to give 0.
TEST_F(VipPacks, TheGoldToTheNextLevelNeverUnderflows)
{
    const struct
    {
        uint32_t need, paid, left;
    } cases[] = {{5000, 4000, 1000}, {5000, 5000, 0}, {5000, 7000, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_VipGiftMain::goldToNextLevel(c.need, c.paid), c.left) << c.need << " " << c.paid;
    const ZRN_VipConfig* next = ZRN_RechargeSystem::getInstance()->getVipConfig(4);
    ASSERT_NE(next, nullptr);
    // Puts the paid gold 100 past level 4 while the role still says VIP 3, the state in which the
    // label's subtraction would wrap.
    setRole(3, next->getUpPay() + 100);
    engine::RefPtr<ZRN_VipGiftMain> window = ZRN_VipGiftMain::create(gift());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getDesLabel()->getString(), "再充0元宝达到VIP4") << "paid past the next level";
}

TEST_F(VipPacks, TheBuyButtonFollowsTheDailyRewardState)
{
    setRole(3);
    engine::RefPtr<ZRN_VipGiftMain> window = ZRN_VipGiftMain::create(gift());
    ASSERT_NE(window, nullptr);
    deliver(gift(), info(0, {{3801, 1}}, 150, 60));
    deliver(window.get(), info(0, {{3801, 1}}, 150, 60));
    EXPECT_TRUE(window->getReceiveButton()->isEnabled());
    // The controller clears its flag first, so the window finds the new state when it handles the
    // same reply.
    deliver(gift(), drawn(0));
    deliver(window.get(), drawn(0));
    EXPECT_FALSE(window->getReceiveButton()->isEnabled());
}

} // namespace
} // namespace activitytest

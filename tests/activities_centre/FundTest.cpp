#include "ActivityFixture.h"
#include "FundMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "activities/ZRN_ActivityKaifujijin.h"
#include "activities/ZRN_FunctionKaifujijin.h"
#include "activities/ZRN_KaifujijinEntry.h"
#include "activities/ZRN_KaifujijinMain.h"
#include "activities/ZRN_NodeKaifujijin.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "player/ZRN_RoleData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

#include <filesystem>
#include <fstream>

namespace activitytest
{
namespace
{
namespace Fund = zrntest::FundMessages;

// A fund table whose tier ids are not their positions: fund tiers 7, 3, 9 (levels 10, 20, 30;
// 100, 200, 300 gold) and welfare tiers 5, 2 (10 and 50 buyers). Need VIP 3, price 500.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<openservice need_vip="3" need_gold="500" all_gold="600">
  <funds>
    <funds id="7" res="2" name="十级" lv="10" gold="100"/>
    <funds id="3" res="2" name="二十级" lv="20" gold="200"/>
    <funds id="9" res="2" name="三十级" lv="30" gold="300"/>
  </funds>
  <welfares>
    <welfares id="5" res="1001" name="十人" num="10"/>
    <welfares id="2" res="1001" name="五十人" num="50"/>
  </welfares>
</openservice>
)";

class OpenServiceFund : public ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        const std::filesystem::path dir = std::filesystem::path(writablePath()) / "fundtable" / "config" / "activitys";
        std::filesystem::create_directories(dir);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the table is read.
        std::ofstream(dir / "openservice.xml") << kTable;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        // Search paths are tried in order, so this one goes to the front to be found ahead of the
        // shipped table.
        paths.insert(paths.begin(), (std::filesystem::path(writablePath()) / "fundtable").string() + "/");
        files->setSearchPaths(paths);
        // An instance made earlier would keep the shipped table, so it is dropped after the path
        // is set. The size checked next tells the two apart: three tiers here, four in the shipped
        // one.
        ZRN_Singleton<ZRN_OpenService>::destroyInstance();
        ASSERT_EQ(ZRN_Singleton<ZRN_OpenService>::getInstance()->getOpenServiceGold().size(), 3u);
    }

    static ZRN_FunctionKaifujijin* fund()
    {
        return dynamic_cast<ZRN_FunctionKaifujijin*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionKaifujijin::kFunctionType));
    }
    static GameFrame info(bool bought, const std::vector<uint8_t>& welfare, const std::vector<uint8_t>& funds)
    {
        // Welfare flags come first and fund flags second, the reverse of the table file, each list
        // with its own count. The frame holds no tier ids: fund flags {1, 0, 1} mean the first and
        // third tiers of the table, which are 7 and 9.
        BodyWriter body;
        body.u8(bought ? 1 : 0).u16(static_cast<uint16_t>(welfare.size()));
        for (uint8_t flag : welfare)
            body.u8(flag);
        body.u16(static_cast<uint16_t>(funds.size()));
        for (uint8_t flag : funds)
            body.u8(flag);
        return body.frame(ZRN_FunctionKaifujijin::kInfoReply);
    }
    static GameFrame claimed(uint8_t result)
    {
        BodyWriter body;
        body.u8(result);
        // A refusal is the result byte alone. A success adds one reward whose numbers are the same
        // for every tier, so the gold that the tests expect comes from the table and not from this
        // frame.
        if (result == ZRN_FunctionKaifujijin::kClaimed)
            body.u16(1).u8(1).u16(2).u16(300);
        return body.frame(ZRN_FunctionKaifujijin::kClaimReply);
    }
    static GameFrame buyers(uint16_t count)
    {
        return BodyWriter().u16(count).frame(ZRN_FunctionKaifujijin::kBuyNumReply);
    }
    static void setRole(uint16_t level, uint8_t vip, uint32_t gold)
    {
        zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
        player.level = level;
        player.vipLevel = vip;
        player.gold = gold;
        // The sample's bonus is cleared so that it cannot add to the gold a test asks for.
        player.goldBonus = 0;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
        // Shows that the role frame was taken in before a caller relies on it. A failure here
        // leaves this helper alone; the calling test runs on.
        ASSERT_EQ(ZRN_RoleData::getInstance()->getLevel(), level);
    }
    // The claimed flags by tier id, in table order.
    static std::vector<bool> fundClaims()
    {
        return {fund()->isJijinClaimed(7), fund()->isJijinClaimed(3), fund()->isJijinClaimed(9)};
    }
    static std::vector<bool> welfareClaims() { return {fund()->isFuliClaimed(5), fund()->isFuliClaimed(2)}; }
    static bool boxShown()
    {
        // Looks at the direct children of the running scene and no deeper. A box opened earlier
        // would still be found while it stays there, so cases that expect none have to run before
        // the one that opens it.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<ZRN_LayerDialogMessage*>(child))
                return true;
        return false;
    }
    // A missing node counts as not shown, so a false result does not tell a hidden node from one
    // that was not made.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(OpenServiceFund, ClaimsAndGoldGoByTheTiersPositionFoundByItsId)
{
    ASSERT_NE(fund(), nullptr);
    EXPECT_FALSE(fund()->getIsbuy());
    EXPECT_EQ(fundClaims(), (std::vector<bool>{false, false, false})) << "before the info nothing is claimed";

    // The gold is the sum over the claimed fund tiers. Every row starts with tier 7 claimed, worth
    // 100: claiming tier 9 gives 100 + 300 = 400 and tier 3 gives 100 + 200 = 300. A refusal, an
    // unknown id and a welfare claim leave it at 100. The last row asks the welfare page for 7, an
    // id that exists among the fund tiers alone, and must mark neither list.
    const struct
    {
        uint8_t page;
        uint8_t id;
        uint8_t result;
        std::vector<bool> funds;
        std::vector<bool> welfares;
        uint32_t gold;
    } cases[] = {
        // Tier 9 stands third: an id taken as a position (id - 1) would fall beyond the list.
        {ZRN_FunctionKaifujijin::kClaimPageJijin, 9, 1, {true, false, true}, {false, false}, 400},
        {ZRN_FunctionKaifujijin::kClaimPageJijin, 3, 2, {true, false, false}, {false, false}, 100},
        {ZRN_FunctionKaifujijin::kClaimPageJijin, 3, 1, {true, true, false}, {false, false}, 300},
        {ZRN_FunctionKaifujijin::kClaimPageJijin, 4, 1, {true, false, false}, {false, false}, 100},
        {ZRN_FunctionKaifujijin::kClaimPageFuli, 2, 1, {true, false, false}, {false, true}, 100},
        {ZRN_FunctionKaifujijin::kClaimPageFuli, 7, 1, {true, false, false}, {false, false}, 100},
    };
    for (const auto& c : cases)
    {
        // The info sets the claims back for each row, so the rows do not build on each other.
        deliver(fund(), info(true, {0, 0}, {1, 0, 0}));
        ASSERT_TRUE(fund()->getIsbuy());
        // The reply delivered next names neither page nor tier, so it is applied to the claim sent
        // here. Without this call it would have nothing to mark.
        fund()->sendGetFulijijin(c.page, c.id);
        deliver(fund(), claimed(c.result));
        EXPECT_EQ(fundClaims(), c.funds) << "page " << int(c.page) << " tier " << int(c.id);
        EXPECT_EQ(welfareClaims(), c.welfares) << "page " << int(c.page) << " tier " << int(c.id);
        EXPECT_EQ(fund()->calculateGetGold(), c.gold) << "page " << int(c.page) << " tier " << int(c.id);
    }

    // A short welfare list: the tier beyond it is not claimed, and a claim of it changes nothing.
    deliver(fund(), info(true, {1}, {1, 0, 1}));
    // One flag for two tiers: tier 5 at the first position is claimed, and tier 2 at the second
    // lies past the end of the list.
    EXPECT_EQ(welfareClaims(), (std::vector<bool>{true, false}));
    fund()->sendGetFulijijin(ZRN_FunctionKaifujijin::kClaimPageFuli, 2);
    deliver(fund(), claimed(1));
    // The list still has one entry, so a claim marks an existing flag and does not make the list
    // longer. The gold is that of tiers 7 and 9, 100 + 300.
    EXPECT_EQ(fund()->getFuliList(), std::vector<bool>{true});
    EXPECT_EQ(fund()->calculateGetGold(), 400u);
    fund()->onDestroy();
    EXPECT_TRUE(fund()->getJijinList().empty());
}

TEST_F(OpenServiceFund, TheRedDotShowsAFundToBuyOrATierReachedAndNotClaimed)
{
    // One activity object serves all the rows, so it has to work out its answer from the
    // controller and the role each time it is asked.
    const std::shared_ptr<ZRN_ActivityKaifujijin> activity = ZRN_ActivityKaifujijin::create();
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->actived()) << "before the info the fund counts as not bought";
    // The tiers need levels 10, 20 and 30, or 10 and 50 buyers. With fund flags {1, 0, 1} the tier
    // at level 20 is the one left: level 25 lights the dot and 15 does not. The rows with 49 and
    // 50 buyers show that the exact number is enough. In the last row level 40 and 60 buyers would
    // reach every tier, but without flags nothing counts as open to claim.
    const struct
    {
        bool bought;
        std::vector<uint8_t> welfare;
        std::vector<uint8_t> funds;
        uint16_t level;
        uint16_t buyers;
        bool dot;
        const char* what;
    } cases[] = {
        {false, {1, 1}, {1, 1, 1}, 40, 0, true, "not bought"},
        {true, {0, 0}, {1, 1, 1}, 40, 0, false, "every fund tier claimed, no welfare tier reached"},
        {true, {0, 0}, {1, 0, 1}, 25, 0, true, "the second fund tier reached"},
        {true, {0, 0}, {1, 0, 1}, 15, 0, false, "the second fund tier not reached"},
        {true, {1, 0}, {1, 1, 1}, 15, 49, false, "the welfare tier of 50 not reached"},
        {true, {1, 0}, {1, 1, 1}, 15, 50, true, "the welfare tier of 50 reached"},
        {true, {}, {}, 40, 60, false, "no flags sent"},
    };
    for (const auto& c : cases)
    {
        // The role has no gold in any row, so the dot for a fund not yet bought does not depend on
        // being able to pay its price of 500.
        setRole(c.level, 3, 0);
        deliver(fund(), info(c.bought, c.welfare, c.funds));
        deliver(fund(), buyers(c.buyers));
        EXPECT_EQ(activity->actived(), c.dot) << c.what;
    }
}

TEST_F(OpenServiceFund, TheFundPageDrawsRowsByPositionAndScrollsToTheFirstUnclaimedTier)
{
    // Level 25 reaches the tiers at 10 and 20 but not the one at 30, which gives the page rows of
    // both kinds.
    setRole(25, 3, 1000);
    deliver(fund(), info(false, {0, 0}, {0, 0, 0}));
    engine::RefPtr<ZRN_KaifujijinMain> window = ZRN_KaifujijinMain::create(fund());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPage(), ZRN_KaifujijinMain::kPageFund);
    EXPECT_FALSE(window->getPageItem(ZRN_KaifujijinMain::kPageFund)->isEnabled());
    // Rows are asked for by position: row 2 is the third tier, id 9, whose condition is level 30.
    // Taken as an id, 2 would match no fund tier.
    ASSERT_NE(window->getRow(2), nullptr);
    EXPECT_EQ(window->getRow(2)->getConditionLabel(2)->getString(), "30");
    EXPECT_GT(window->getRow(0)->getPositionY(), window->getRow(2)->getPositionY()) << "the first tier on top";
    // Not bought: the reached tiers show their claim button, disabled.
    for (int position : {0, 1})
    {
        ZRN_NodeKaifujijin* row = window->getRow(position);
        EXPECT_TRUE(row->getButton()->isVisible()) << position;
        EXPECT_FALSE(row->getButton()->isEnabled()) << position;
    }
    EXPECT_TRUE(shown(window->getRow(2)->getNotReachedNode()));
    EXPECT_FALSE(shown(window->getHaveBuyNode()));

    // Bought, the first two claimed: the third tier (id 9) at the top of the list.
    deliver(fund(), info(true, {0, 0}, {1, 1, 0}));
    // The first window is let go and a new one made, so what follows is drawn from the info just
    // delivered.
    window = ZRN_KaifujijinMain::create(fund());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shown(window->getHaveBuyNode()));
    // Tiers 7 and 3 are claimed, so 100 + 200 = 300 has been received, and of the total of 600
    // another 300 is left.
    EXPECT_EQ(window->getGetGoldLabel()->getString(), "300");
    EXPECT_EQ(window->getLeftGoldLabel()->getString(), "300");
    EXPECT_TRUE(shown(window->getRow(1)->getCompleteNode()));
    EXPECT_FALSE(shown(window->getRow(0)->getButton()));
    const float row = ZRN_NodeKaifujijin::getUnitSize().height;
    const float view = window->getScrollView()->getViewSize().height;
    // The offset is 0 at the bottom of the list and negative above it. The third of three rows is
    // the last, so view minus row would bring it to the top edge. When the view is taller than a
    // row that value is positive and is cut to 0: a view of 300 with rows of 100 would give 200,
    // and the list rests at its end.
    EXPECT_FLOAT_EQ(window->getScrollView()->getContentOffset().y, std::min(view - row, 0.0f));

    // A claim refused as not reached: its text, the page unchanged.
    deliver(window.get(), claimed(3));
    EXPECT_EQ(floatingMessages().back(), "还未达到领取条件哦");
    EXPECT_EQ(window->getPage(), ZRN_KaifujijinMain::kPageFund);
}

TEST_F(OpenServiceFund, TheWelfarePageIsDrawnWhenTheBuyerCountArrives)
{
    setRole(25, 3, 1000);
    deliver(fund(), info(true, {0, 0}, {0, 0, 0}));
    engine::RefPtr<ZRN_KaifujijinMain> window = ZRN_KaifujijinMain::create(fund());
    ASSERT_NE(window, nullptr);
    // The click changes the page number at once but leaves the drawing alone, because which
    // welfare tiers are reached is not known before the buyer count is in.
    window->onFuliClicked(nullptr);
    EXPECT_EQ(window->getPage(), ZRN_KaifujijinMain::kPageWelfare);
    EXPECT_NE(window->getRow(2), nullptr) << "the fund rows stay until the reply";
    EXPECT_FALSE(shown(window->getFuliNode()));

    // The controller hears the count before the window does, so that its record is up to date when
    // the window draws. Twelve buyers reach the tier of 10 and not the one of 50.
    deliver(fund(), buyers(12));
    deliver(window.get(), buyers(12));
    EXPECT_TRUE(shown(window->getFuliNode()));
    EXPECT_EQ(window->getBuyCountLabel()->getString(), "12");
    EXPECT_EQ(window->getRow(2), nullptr) << "two welfare rows";
    ZRN_NodeKaifujijin* reached = window->getRow(0);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->getConditionLabel(1)->getString(), "购买人数达");
    EXPECT_TRUE(reached->getButton()->isVisible());
    EXPECT_TRUE(shown(window->getRow(1)->getNotReachedNode())) << "50 buyers not reached";
}

TEST_F(OpenServiceFund, BuyingNeedsTheVipLevelFirstThenTheGold)
{
    deliver(fund(), info(false, {}, {}));
    // The price is 500 and the VIP level needed is 3. The first row has plenty of gold, so its
    // text can come from the VIP check alone. The next is one gold short, and the last has exactly
    // enough, which opens the box and shows no message.
    const struct
    {
        uint8_t vip;
        uint32_t gold;
        const char* text;
        bool box;
    } cases[] = {
        {2, 100000, "VIP等级不足哦，请充值升级VIP等级", false},
        {3, 499, "元宝不足", false},
        {3, 500, nullptr, true},
    };
    for (const auto& c : cases)
    {
        setRole(25, c.vip, c.gold);
        engine::RefPtr<ZRN_KaifujijinMain> window = ZRN_KaifujijinMain::create(fund());
        ASSERT_NE(window, nullptr);
        // Messages of earlier rows remain, so the row without a text is checked by an unchanged
        // count and not by the last message.
        const std::size_t before = floatingMessages().size();
        window->onClickBuy(nullptr, engine::ControlEvent::TouchUpInside);
        if (c.text)
            EXPECT_EQ(floatingMessages().back(), c.text) << int(c.vip) << " " << c.gold;
        else
            EXPECT_EQ(floatingMessages().size(), before);
        EXPECT_EQ(boxShown(), c.box) << int(c.vip) << " " << c.gold;
    }
}

TEST_F(OpenServiceFund, TheEntryIsMadeOnlyForTheFundsController)
{
    // Without a controller both create functions give null instead of a node with nothing to draw
    // from, so a caller has to check the result.
    EXPECT_EQ(ZRN_KaifujijinEntry::create(nullptr), nullptr);
    engine::RefPtr<engine::Node> entry = fund()->createEntrance();
    EXPECT_NE(dynamic_cast<ZRN_KaifujijinEntry*>(entry.get()), nullptr);
    EXPECT_EQ(ZRN_KaifujijinMain::create(nullptr), nullptr);
}

TEST_F(OpenServiceFund, TheStandInSellsTheFundByVipLevelAndKeepsEachAccountsClaims)
{
    Fund::Table table;
    table.needVip = 3;
    table.price = 500;
    table.funds = {{7, 2, 10, 100}, {3, 2, 20, 200}, {9, 2, 30, 300}};
    table.welfares = {{5, 1001, 10, 0}, {2, 1001, 50, 0}};
    // Nine buyers to begin with is one short of the first welfare tier, so the purchase below is
    // what reaches it.
    auto stand = std::make_shared<Fund::Fund>(table, 9);
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.gold = 600;
    player.goldBonus = 0;
    // The asker pays from this purse and is paid into it, and the test holds the same one to read
    // the gold.
    auto purse = std::make_shared<zrntest::Purse>(player);
    Fund::Asker asker{1, 35, 3, purse};
    Fund::answerFund(m_server, stand, [&asker] { return asker; }, {});
    setRole(35, 3, 600);

    fund()->onLoading();
    // The flags and the buyer count are separate answers, so both have to be in before the test
    // goes on.
    ASSERT_TRUE(waitUntil([] { return fund()->getJijinList().size() == 3 && fund()->getBuyNum() == 9; }));
    fund()->sendbuyKaifujijin();
    ASSERT_TRUE(waitUntil([] { return fund()->getIsbuy(); }));
    // 600 less the price of 500 leaves 100. The claim of tier 9 further down adds its 300 and
    // makes 400.
    EXPECT_EQ(purse->values().gold, 100u);
    EXPECT_EQ(stand->buy(asker).back().body.at(0), 1) << "bought once";

    fund()->sendGetFulijijin(ZRN_FunctionKaifujijin::kClaimPageJijin, 9);
    ASSERT_TRUE(waitUntil([] { return fund()->isJijinClaimed(9); }));
    EXPECT_EQ(purse->values().gold, 400u);
    EXPECT_EQ(fundClaims(), (std::vector<bool>{false, false, true}));
    fund()->sendNewBuyNum();
    ASSERT_TRUE(waitUntil([] { return fund()->getBuyNum() == 10; })) << "the account counts among the buyers";

    const auto result = [&](const Fund::Asker& who, uint8_t page, uint8_t id) {
        return stand->claim(who, BodyWriter().u8(page).u8(id).frame(Fund::kClaim), {}).back().body.at(0);
    };
    EXPECT_EQ(result(asker, Fund::kPageFund, 9), 2) << "claimed once";
    EXPECT_EQ(result(asker, Fund::kPageWelfare, 5), 1) << "10 buyers reached";
    EXPECT_EQ(result(asker, Fund::kPageWelfare, 2), 3) << "50 buyers not reached";
    // Another account keeps its own record: not bought, so no fund tier.
    Fund::Asker other{2, 35, 1, std::make_shared<zrntest::Purse>(player)};
    // Level 35 would be enough for tier 7, which needs 10, so the refusal comes from not having
    // bought the fund. This account also has its own purse with 600 gold, so the purchase refused
    // next fails on the VIP level and not on the price.
    EXPECT_EQ(result(other, Fund::kPageFund, 7), 3);
    EXPECT_EQ(stand->buy(other).back().body.at(0), 3) << "VIP 1 is short";
    // The body expected for account 2 is not bought, then two welfare flags and three fund flags,
    // all 0, so nothing of the first account's claims shows. Bodies alone are compared, which is
    // why the message number given to frame does not matter.
    EXPECT_EQ(stand->info(2).body, (BodyWriter().u8(0).u16(2).u8(0).u8(0).u16(3).u8(0).u8(0).u8(0).frame(0).body));
}
} // namespace
} // namespace activitytest

#include "ShopFixture.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "shops/ZRN_BadgeShopLayer.h"
#include "shops/ZRN_ItemShopLayer.h"
#include "shops/ZRN_NodeItemShopUnit.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "shops/ZRN_ShopNodeEntrance.h"
#include "shops/ZRN_ShopNodeGoods.h"
#include "shops/ZRN_TreasureShopLayer.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"

#include <vector>

namespace
{
using namespace shoptest;

class ShopGate : public ShopFixture
{
protected:
    static ZRN_RechargeSystem* gate() { return ZRN_RechargeSystem::getInstance(); }

    // The message boxes on the running scene, oldest first.
    static std::vector<ZRN_LayerDialogMessage*> boxes()
    {
        std::vector<ZRN_LayerDialogMessage*> found;
        for (engine::Node* child : scene()->getChildren())
            if (auto* box = dynamic_cast<ZRN_LayerDialogMessage*>(child))
                found.push_back(box);
        return found;
    }
    static void closeBoxes()
    {
        for (ZRN_LayerDialogMessage* box : boxes())
            box->removeFromParent();
    }

    // The purchases the stand-in has been asked for, as (shop, goods, count).
    std::vector<std::vector<int>> purchasesSent() const
    {
        std::vector<std::vector<int>> sent;
        for (const GameFrame& frame : m_server.framesOf(10704))
        {
            zrntest::BodyReader in(frame.body);
            const int shop = in.u16();
            const int goods = in.u16();
            sent.push_back({shop, goods, in.u8()});
        }
        return sent;
    }
};

// The picker, the cell and the gold gate agree on the day's limit (the best one at or below the
// player's VIP level) and on the price of every purchase, past the last step too.
TEST_F(ShopGate, PricesAndTotalsFollowTheStepsAndTheVipLimitAtOrBelow)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> limits;
        std::vector<std::pair<int, int>> ladder;
        uint8_t vip;
        int bought;
        int plusTens;
        const char* left;   // the picker's label
        const char* canBuy; // the cell's
        bool cellBuys;
        int count;
        uint32_t total;
    };
    const std::vector<std::pair<int, int>> steps = {{2, 20}, {5, 40}, {9999, 80}};
    const Case cases[] = {
        {"a level without its own limit keeps the lower one", {{0, 2}, {5, 6}}, steps, 3, 0, 10, "今日可购买2次", "2",
         true, 2, 40},
        {"its own limit, two bought", {{0, 2}, {5, 6}}, steps, 5, 2, 10, "今日可购买4次", "4", true, 4, 40 + 40 + 40 + 80},
        {"above the highest level with a limit", {{0, 2}, {5, 6}}, steps, 12, 6, 1, "今日可购买0次", "0", false, 1, 80},
        {"no level at or below has a limit", {{5, 6}}, steps, 3, 0, 1, "今日可购买0次", "0", false, 1, 20},
        {"purchases past the last step cost its gold", {{0, 20}}, {{5, 10}, {10, 20}}, 0, 8, 1, "今日可购买12次", "12",
         true, 11, 11 * 20},
        {"steps without limits: any number", {}, {{5, 10}, {10, 20}}, 0, 3, 1, "", "", true, 11, 2 * 10 + 9 * 20},
        {"a fixed price has no limit", {{0, 2}}, {{-1, 30}}, 0, 2, 1, "", "", true, 11, 11 * 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto goods = engine::RefPtr<ZRN_ShopGoodsTemplate>::adopt(
            ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(1)->clone());
        for (const auto& [vip, limit] : c.limits)
            goods->addVipLimit(vip, limit);
        for (const auto& [step, gold] : c.ladder)
            goods->addPriceStep(step, gold);
        goods->setRealBuyNum(c.bought);
        pushRoleVip(c.vip);

        engine::RefPtr<ZRN_NodeItemShopUnit> cell(ZRN_NodeItemShopUnit::create(goods.get()));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell.get(), "can_buy"), c.canBuy);
        EXPECT_EQ(static_cast<engine::ControlButton*>(findByName(cell.get(), "buy"))->isEnabled(), c.cellBuys);

        ZRN_LayerBuyNumberInput* input = ZRN_LayerBuyNumberInput::create(10001);
        ASSERT_NE(input, nullptr);
        scene()->addChild(input);
        input->setGoodsTemplate(goods.get());
        input->m_okCallback = &ZRN_ItemShopLayer::BuyItem2;
        EXPECT_EQ(text(input, "left"), c.left);
        for (int i = 0; i < c.plusTens; ++i)
            input->onPlus10Clicked(nullptr);
        EXPECT_EQ(input->getCount(), c.count);
        EXPECT_EQ(text(input, "gain"), std::to_string(c.total));
        input->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
        ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
        EXPECT_EQ(PopUps::messageBoxes().back().text,
                  "您是否需要花费 " + std::to_string(c.total) + " 元宝，购买 体力丹 * " + std::to_string(c.count));
        closeBoxes();
    }
}

// Short of gold, every gold purchase and paid refresh offers the recharge, whose "充值" is told
// that it is not open; nothing is bought and nothing is kept as pending.
TEST_F(ShopGate, ShortOfGoldTheRechargeIsOfferedWhateverTheShopAndNothingIsBought)
{
    const int entered = currentFunction();
    signInWith([](SamplePlayer& p) {
        p.gold = 50;
        p.goldBonus = 0;
    });
    deliverLists(Shop::shopLists(roster->player));
    struct Case
    {
        const char* name;
        uint16_t shop;
        uint16_t goods;
    };
    const Case cases[] = {
        {"item shop", 10001, 1}, {"goods the tables lack", 10001, 404}, {"VIP gift shop", 10002, 101},
        {"black-market slot", 10003, 0}, {"a slot the black market lacks", 10003, 7}, {"another shop", 10009, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(gate()->goBuyGoods(c.shop, c.goods, 3, 51));
        ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
        EXPECT_EQ(PopUps::messageBoxes().back().title, "元宝不足");
        EXPECT_EQ(PopUps::messageBoxes().back().text, "您的元宝不足，是否要立即进行充值？");
        EXPECT_EQ(gate()->getPendingCount(), 0);
        press(boxes().back()->getRightButton());
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(floatingMessages().back(), "充值功能暂不开放");
    }
    // The refresh's: gold short of the refresh gold, or a higher VIP level that refreshes more.
    signInWith([](SamplePlayer& p) { p.gold = 19; });
    gate()->goRecharge(ZRN_RechargeSystem::kRechargeBlackMarket, scene());
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "元宝不足");
    press(boxes().back()->getRightButton());
    EXPECT_EQ(floatingMessages().back(), "充值功能暂不开放");
    SamplePlayer spent = roster->player;
    spent.reputationRefreshes = 0;
    deliverLists(Shop::shopLists(spent));
    gate()->goRecharge(ZRN_RechargeSystem::kRechargeReputation, scene());
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "升级VIP");
    press(boxes().back()->getRightButton());
    EXPECT_EQ(floatingMessages().back(), "充值功能暂不开放");
    EXPECT_EQ(currentFunction(), entered) << "no function was entered";
    EXPECT_TRUE(purchasesSent().empty());
    EXPECT_TRUE(m_server.framesOf(10720).empty());
}

// Two confirmations open at once: each "购买" buys what its own box showed.
TEST_F(ShopGate, EachConfirmationBuysWhatItShowedWhateverAnotherBoxDid)
{
    deliverLists(Shop::shopLists(roster->player));
    ASSERT_TRUE(gate()->goBuyGoods(10001, 1, 2, 60));
    ASSERT_TRUE(gate()->goBuyGoods(10003, 0, 2, 30));
    ASSERT_TRUE(gate()->goBuyGoods(10001, 3, 5, 100));
    EXPECT_EQ(gate()->getPendingGoods(), 3);
    // Refused purchases keep nothing.
    EXPECT_FALSE(gate()->goBuyGoods(10002, 101, 9, 60));
    EXPECT_FALSE(gate()->goBuyGoods(10001, 404, 9, 60));
    EXPECT_EQ(gate()->getPendingGoods(), 3);
    EXPECT_EQ(gate()->getPendingCount(), 5);
    std::vector<ZRN_LayerDialogMessage*> open = boxes();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(PopUps::messageBoxes().front().text, "您是否需要花费 60 元宝，购买 体力丹 * 2");

    // Confirmed one after another before any reply: the stand-in sells each (two energy
    // supplements, the hammers' slot, five hammers) and each reply counts its own purchase.
    for (ZRN_LayerDialogMessage* box : open)
        press(box->getRightButton());
    const ZRN_ShopTemplate* items = ZRN_ShopTemplateData::getInstance()->getShopTemplete(10001);
    ASSERT_TRUE(waitUntil([&] {
        return ZRN_FunctionTreasureShop::getInstance()->getTreasureShopData()->getTreasureList().at(0)->getIsbuy() &&
               items->getShopItemGoodsTemplate(3)->getRealBuyNum() != 0;
    }));
    EXPECT_EQ(items->getShopItemGoodsTemplate(1)->getRealBuyNum(), 3);
    EXPECT_EQ(items->getShopItemGoodsTemplate(3)->getRealBuyNum(), 5);
    EXPECT_EQ(purchasesSent(), (std::vector<std::vector<int>>{{10001, 1, 2}, {10003, 0, 1}, {10001, 3, 5}}));
    EXPECT_EQ(roster->player.gold + roster->player.goldBonus, 400u - 60 - 30 - 100);
}

// A slot the black market no longer lists is refused with a message: no box, nothing sent.
TEST_F(ShopGate, AnUnknownBlackMarketSlotIsRefusedWithAMessage)
{
    deliverLists(Shop::shopLists(roster->player));
    EXPECT_FALSE(gate()->goBuyGoods(10003, 7, 1, 30));
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    EXPECT_EQ(floatingMessages().back(), ZRN_RechargeSystem::kSlotGone);
    EXPECT_EQ(gate()->getPendingGoods(), 0);
    // The list the gate reads replaced by a refresh that drops the slot.
    BodyWriter body;
    body.u16(1).u16(10003).str("").u32(0).u8(1).u16(0).u32(0).u16(0).u16(3);
    deliverLists(body.frame(10711));
    EXPECT_FALSE(gate()->goBuyGoods(10003, 0, 2, 30));
    EXPECT_EQ(floatingMessages().back(), ZRN_RechargeSystem::kSlotGone);
    EXPECT_TRUE(purchasesSent().empty());
}

// Without a VIP table the pages show no refresh limit, never a crash.
TEST_F(ShopGate, WithoutAVipTableThePagesShowALimitOfNone)
{
    deliverLists(Shop::shopLists(roster->player));
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    useNoFiles();
    ZRN_RechargeSystem::destroyInstance();
    ASSERT_EQ(gate()->getCurrentConfig(), nullptr);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    ZRN_BadgeShopLayer* badge = enterPage(1207);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(text(badge, "fresh_count"), "2/0");
    ZRN_BadgeShopLayer* market = enterPage(1209);
    ASSERT_NE(dynamic_cast<ZRN_TreasureShopLayer*>(market), nullptr);
    EXPECT_EQ(text(market, "fresh_count"), "3/0");
}

// The stand-in's lists refresh on their own at the refresh time of its clock: the page counts
// down to it and shows the restocked slots when the pushes arrive.
TEST_F(ShopGate, TheListsRefreshOnTheirOwnAtTheStandInClocksRefreshTime)
{
    auto clock = std::make_shared<uint32_t>(1800000000);
    Shop::answerShops(m_server, roster, {}, [clock] { return *clock; });
    deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
            BodyWriter().u32(*clock).frame(SocketHeartBit::kHeartReply));
    ZRN_FunctionBadgeShop::SendBadgeShopInfo();
    ZRN_BadgeShopData* market = ZRN_FunctionTreasureShop::getInstance()->getTreasureShopData();
    const uint32_t next = Shop::nextRefreshTime(*clock);
    ASSERT_TRUE(waitUntil([&] { return market->getTreasureInfo()->getNextRefreshTime() == next; }));
    ZRN_BadgeShopLayer* page = enterPage(1209);
    ASSERT_NE(page, nullptr);
    page->check(0.f);
    const std::string shown = text(page, "refresh_time");
    const std::string full = NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(next - *clock));
    const std::string lessOne = NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(next - *clock - 1));
    EXPECT_TRUE(shown == full || shown == lessOne) << shown;
    EXPECT_TRUE(market->getTreasureList().at(1)->getIsbuy());

    // Before the time nothing changes; at it the next shop request brings both pushes.
    *clock = next - 1;
    ZRN_FunctionShop::SendShopBuyNum();
    ASSERT_TRUE(m_server.waitForFrames(10701, 1, 3000ms));
    *clock = next;
    ZRN_FunctionShop::SendShopBuyNum();
    ASSERT_TRUE(waitUntil([&] {
        for (engine::Node* child : page->getScrollView()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<ZRN_ShopNodeGoods*>(child))
                if (cell->getGoodsBoughtData()->getIndex() == 1)
                    return static_cast<engine::ControlButton*>(findByName(cell, "buy"))->isEnabled();
        return false;
    }));
    EXPECT_EQ(market->getTreasureInfo()->getNextRefreshTime(), next + Shop::kRefreshPeriod);
    EXPECT_EQ(ZRN_FunctionBadgeShop::getInstance()->getShopData()->getTreasureInfo()->getNextRefreshTime(),
              next + Shop::kRefreshPeriod);
    EXPECT_EQ(roster->player.shopRefreshAt, next + Shop::kRefreshPeriod);
}

// The shop entrance: the bar-button look, and a click enters the shop.
TEST_F(ShopGate, TheShopEntranceEntersItsFunctionWithTheBarButtonLook)
{
    EXPECT_EQ(ZRN_ShopNodeEntrance::create(nullptr)->getTargetFunction(), nullptr);
    engine::RefPtr<ZRN_ShopNodeEntrance> entrance(ZRN_ShopNodeEntrance::create(ZRN_FunctionShop::getInstance()));
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->getDirectShop(), 1);
    entrance->setDirectShop(3);
    EXPECT_EQ(entrance->getDirectShop(), 3);
    EXPECT_EQ(entrance->getMenuIcon()->getActivationStyle(), 0);
    EXPECT_TRUE(entrance->getNodeMenu()->isTouchesSwallows());
    auto* normal = dynamic_cast<engine::Sprite*>(entrance->getMenuIcon()->getNormalImage());
    auto* pressed = dynamic_cast<engine::Sprite*>(entrance->getMenuIcon()->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->getSpriteFrameName(), normal->getSpriteFrameName());
    entrance->onEntranceClicked(nullptr);
    auto* window = dynamic_cast<ZRN_ShopLayerMain*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentPage(), 1) << "the kept page is not read";
}
} // namespace

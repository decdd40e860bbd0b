/*
 * Checks the energy and stamina supplements from shortage to purchase, and the gold questions and
 * paid refreshes of the other shops. A test usually signs a player in, opens the popup for a type
 * and calls its button handlers, which lead to a picker, a message box or a frame to the test
 * server. The server's replies then update the role, item and shop data that the popup reads.
 * Those data live in singletons, so the player and the tables have to be set before the popup or
 * picker under test is made.
 */
#include "ShopFixture.h"

namespace
{
using namespace shoptest;
using Supplements = ShopFixture;

// The return value of goRecharge must agree with whether a popup was added to the given parent.
TEST_F(Supplements, ShortageGateOpensThePopupOfEnergyAndStaminaOnly)
{
    struct Case
    {
        int type;
        bool opens;
        const char* content;
    };
    const Case cases[] = {
        {1, true, "大侠!你目前体力不足,请使用体力丹补补吧!"},
        {2, true, "大侠!你目前精力不足,请使用精力丹补补吧!"},
        {3, false, ""},
        {0, false, ""},
        {6, false, ""},
    };
    for (const Case& c : cases)
    {
        // A new parent for each case keeps a popup of an earlier case from being found in a later
        // one.
        engine::RefPtr<engine::Node> parent(engine::Node::create());
        EXPECT_EQ(ZRN_RechargeSystem::getInstance()->goRecharge(c.type, parent.get()), c.opens) << c.type;
        auto* popup = childOf<ZRN_SupplentmentLayerMain>(parent.get());
        EXPECT_EQ(popup != nullptr, c.opens) << c.type;
        if (popup)
        {
            EXPECT_EQ(text(popup, "content"), c.content);
        }
    }
    // Without a supplement in the shop tables nothing opens.
    useNoFiles();
    // The tables are loaded again after the files are gone. Without this the goods loaded earlier
    // would still be there and the popup would open.
    ZRN_ShopTemplateData::getInstance()->load();
    EXPECT_FALSE(ZRN_RechargeSystem::getInstance()->goRecharge(1, scene()));
    EXPECT_EQ(onScene<ZRN_SupplentmentLayerMain>(), nullptr);
}

TEST_F(Supplements, PopupShowsWhatIsHeldAndTodaysPurchases)
{
    struct Case
    {
        const char* name;
        uint16_t held;
        uint16_t bought;
        const char* count;
        const char* times;
        const char* golds;
        bool use;
    };
    // Energy goods at VIP 3: 5 a day, 20 gold for the first two, 40 to the fifth, then 80.
    const Case cases[] = {
        {"none held", 0, 0, "0", "5", "20", false},
        {"one held", 1, 1, "1", "4", "20", true},
        {"many held", 7, 2, "7", "3", "40", true},
        {"no purchases left", 7, 5, "7", "0", "80", true},
    };
    for (const Case& c : cases)
    {
        signInWith([&c](SamplePlayer& p) {
            // The row holds shop id, goods id and the number bought today.
            p.shopBought = {{10001, 1, c.bought}};
            // The sample's own stack goes first, so that the count shown comes from the case
            // alone. The loop stops after the erase because the iterator is no longer valid.
            for (auto it = p.items.begin(); it != p.items.end(); ++it)
                if (it->templateId == 3801)
                {
                    p.items.erase(it);
                    break;
                }
            if (c.held > 0)
                p.items.push_back({kEnergyStack, 3801, 1, 0, c.held, 0, 0, 0, {}});
        });
        ZRN_SupplentmentLayerMain* popup = open(1);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(text(popup, "count"), c.count) << c.name;
        EXPECT_EQ(text(popup, "times"), c.times) << c.name;
        // This is the price of the next purchase: with two bought the third costs 40, with five
        // bought the sixth costs 80.
        EXPECT_EQ(text(popup, "golds"), c.golds) << c.name;
        auto* use = dynamic_cast<engine::ControlButton*>(findByName(popup, "btn_use"));
        ASSERT_NE(use, nullptr);
        // Use depends on what is held and not on the purchases left: with seven held and none left
        // to buy it stays enabled.
        EXPECT_EQ(use->isEnabled(), c.use) << c.name;
        EXPECT_EQ(popup->getHeldUid(), c.held > 0 ? kEnergyStack : 0u) << c.name;
        popup->onCloseClicked(nullptr);
        // The popup is looked for one frame after closing. It has to be gone before the next case
        // opens its own.
        runFrames(1);
        EXPECT_EQ(onScene<ZRN_SupplentmentLayerMain>(), nullptr);
    }
    // Stamina goods have a fixed price.
    ZRN_SupplentmentLayerMain* stamina = open(2);
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(text(stamina, "golds"), "30");
    EXPECT_EQ(text(stamina, "count"), "2");
}

TEST_F(Supplements, NothingHeldLeadsToTheShopOrTellsWhyNot)
{
    struct Case
    {
        const char* name;
        uint8_t vip;
        uint16_t bought;
        const char* title;
        const char* text;
    };
    // The choice runs in this order: purchases left lead to the shop (5 - 1 = 4); with none left,
    // a VIP level with a higher limit leads to the upgrade; otherwise the player is told to come
    // back tomorrow. VIP 12 has used all 20.
    const Case cases[] = {
        {"purchases left", 3, 1, "道具购买", "体力丹已经使用完,您当前还剩余购买次数为4次,是否前往商店进行购买?"},
        {"none left, a higher VIP buys more", 3, 5, "升级VIP", "您的购买次数已不足提升VIP可增加每日购买次数哦"},
        {"none left at the top VIP", 12, 20, "次数不足", "您的购买次数已不足明天再来看看吧"},
    };
    for (const Case& c : cases)
    {
        signInWith([&c](SamplePlayer& p) {
            p.vipLevel = c.vip;
            p.shopBought = {{10001, 1, c.bought}};
            p.items.erase(std::remove_if(p.items.begin(), p.items.end(),
                                         [](const zrntest::SampleItem& i) { return i.templateId == 3801; }),
                          p.items.end());
        });
        ZRN_SupplentmentLayerMain* popup = open(1);
        ASSERT_NE(popup, nullptr);
        // The handler is called directly, since the use button is disabled while nothing is held.
        popup->onUseOnce(nullptr, engine::ControlEvent::TouchUpInside);
        const auto boxes = PopUps::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.back().title, c.title) << c.name;
        EXPECT_EQ(boxes.back().text, c.text) << c.name;
        // Buying says the same when none is left.
        onScene<ZRN_LayerDialogMessage>()->removeFromParent();
        // The earlier box was removed first, so a box counted after this call was raised by buying
        // and not by using.
        popup->onUseMore(nullptr, engine::ControlEvent::TouchUpInside);
        // True only for the first case, which still has purchases and so gets the quantity picker
        // instead of a message.
        if (c.bought < 5)
        {
            EXPECT_NE(childOf<ZRN_LayerBuyNumberInput>(popup), nullptr) << c.name;
        }
        else
        {
            ASSERT_EQ(PopUps::messageBoxes().size(), 1u) << c.name;
            EXPECT_EQ(PopUps::messageBoxes().back().title, c.title) << c.name;
            onScene<ZRN_LayerDialogMessage>()->removeFromParent();
        }
        popup->removeFromParent();
    }
    // Messages and an opened picker alone must not send a purchase.
    EXPECT_EQ(m_server.framesOf(10704).size(), 0u);
}

TEST_F(Supplements, GoodsWithoutADailyLimitCanBeBought)
{
    // The energy supplement's goods sold without daily limits (a copy starts without any).
    ZRN_ShopTemplate* shop = ZRN_ShopTemplateData::getInstance()->getShopTemplete(10001);
    // A signed index, so that goods missing from the list can be told from goods at position 0.
    const long at = shop->getItemGoods().getIndex(shop->getShopItemGoodsTemplate(1));
    ASSERT_GE(at, 0);
    auto unlimited = engine::RefPtr<ZRN_ShopGoodsTemplate>::adopt(shop->getShopItemGoodsTemplate(1)->clone());
    // The copy takes the original's place in the shared shop table, where the popup finds it when
    // it opens.
    shop->getItemGoods().replace(static_cast<size_t>(at), unlimited.get());
    ZRN_SupplentmentLayerMain* popup = open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "times"), "不限");
    popup->onUseMore(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_LayerBuyNumberInput* input = childOf<ZRN_LayerBuyNumberInput>(popup);
    ASSERT_NE(input, nullptr);
    // Here -1 stands for no limit. It must not be taken for "none left", which would switch the
    // plus buttons off.
    EXPECT_EQ(input->getLeftTimes(), -1);
    EXPECT_EQ(text(input, "left"), "");
    EXPECT_TRUE(enabled(input, "plus1"));
}

TEST_F(Supplements, UsingFollowsTheHeldCountAndTheCaps)
{
    // One held: used at once.
    signInWith([](SamplePlayer& p) {
        for (zrntest::SampleItem& i : p.items)
            if (i.templateId == 3801)
                i.count = 1;
    });
    ZRN_SupplentmentLayerMain* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->onUseOnce(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(childOf<ZRN_SupplementLayerSet>(popup), nullptr);
    EXPECT_TRUE(PopUps::hasLoading());
    const auto use = m_server.waitForFrame(10617, 3000ms);
    ASSERT_TRUE(use.has_value());
    zrntest::BodyReader body(use->body);
    // The body is the item's uid in eight bytes, then the number to use in one.
    EXPECT_EQ(body.u64(), kEnergyStack);
    EXPECT_EQ(body.u8(), 1);
    // The stand-in restores the energy and the popup closes.
    ASSERT_TRUE(waitUntil([this] { return onScene<ZRN_SupplentmentLayerMain>() == nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(floatingMessages().back(), "使用成功");
    ASSERT_TRUE(waitUntil([] { return ZRN_RoleData::getInstance()->getEnergy() == 60; }));
    // Using up the last piece removes the whole stack from the item data; no entry with count 0
    // stays behind.
    EXPECT_EQ(ZRN_ItemDataCenter::getInstance()->queryItemByUid(kEnergyStack), nullptr);

    // Several held: the count picker, limited by what fits below the cap.
    struct Case
    {
        const char* name;
        int type;
        uint16_t current;
        int usable;
        // Null where the count picker is expected to open instead of a refusal.
        const char* refusal;
    };
    // The usable number is the room below the cap divided by the gain, rounded down: (120 - 61) /
    // 60 gives 0 and (120 - 60) / 60 gives 1. For stamina, (20 - 16) / 5 gives 0.
    const Case cases[] = {
        {"energy 0 of 120, 60 each", 1, 0, 2, nullptr},
        {"energy within one of the cap", 1, 61, 0, "体力已达上限, 无需补充"},
        {"energy one below", 1, 60, 1, nullptr},
        // Stamina by its own cap of 20, 5 each.
        {"stamina 0 of 20", 2, 0, 4, nullptr},
        {"stamina within one of its cap", 2, 16, 0, "精力已达上限, 无需补充"},
    };
    for (const Case& c : cases)
    {
        signInWith([&c](SamplePlayer& p) {
            p.energy = c.type == 1 ? c.current : 0;
            // The player's stamina is kept in discoveryTimes. The value that is not under test is
            // set to 0.
            p.discoveryTimes = c.type == 2 ? c.current : 0;
            p.items.push_back({kEnergyStack, 3801, 1, 0, 5, 0, 0, 0, {}});
        });
        ZRN_SupplentmentLayerMain* opened = open(c.type);
        ASSERT_NE(opened, nullptr) << c.name;
        EXPECT_EQ(opened->usableBeforeCap(), c.usable) << c.name;
        opened->onUseOnce(nullptr, engine::ControlEvent::TouchUpInside);
        ZRN_SupplementLayerSet* picker = childOf<ZRN_SupplementLayerSet>(opened);
        if (c.refusal)
        {
            EXPECT_EQ(picker, nullptr) << c.name;
            EXPECT_EQ(floatingMessages().back(), c.refusal) << c.name;
        }
        else
        {
            ASSERT_NE(picker, nullptr) << c.name;
            EXPECT_EQ(picker->getMaxCanUse(), c.usable) << c.name;
            // What is held and what is usable reach the picker as two separate limits. For stamina
            // four would fit below the cap, but only the sample's two are held.
            EXPECT_EQ(picker->getMax(), c.type == 1 ? 5 : 2) << c.name;
            EXPECT_EQ(picker->getCount(), 1) << c.name;
        }
        opened->removeFromParent();
    }
    // The single use frame is the one from the first part. Neither an opened picker nor a refusal
    // sends one.
    EXPECT_EQ(m_server.framesOf(10617).size(), 1u);
}

TEST_F(Supplements, SupplementsThatRestoreNothingAreRefusedWithTheCapsText)
{
    // The fixture folder is listed before the resources, so that its configuration is the one
    // found.
    engine::FileUtils::getInstance()->setSearchPaths(
        {ZRN_TESTS_DIR "/shops_supplements/fixtures_zero_gain/", ZRN_RESOURCES_DIR "/"});
    // The configuration is a singleton that has already been loaded, so it is destroyed and loaded
    // again from the new paths.
    ZRN_DataConfigure::destroyInstance();
    ZRN_DataConfigure::getInstance()->load();
    // The case rests on a gain of 0. The usable number cannot be worked out by dividing by it, so
    // the popup has to end in the refusal for both types.
    ASSERT_EQ(ZRN_DataConfigure::getInstance()->getAddTiliValue(), 0);
    for (int type : {1, 2})
    {
        ZRN_SupplentmentLayerMain* popup = open(type);
        ASSERT_NE(popup, nullptr);
        popup->onUseOnce(nullptr, engine::ControlEvent::TouchUpInside);
        EXPECT_EQ(childOf<ZRN_SupplementLayerSet>(popup), nullptr);
        EXPECT_EQ(floatingMessages().back(), type == 1 ? "体力已达上限, 无需补充" : "精力已达上限, 无需补充");
        popup->removeFromParent();
    }
}

TEST_F(Supplements, CountPickerStaysWithinHeldHundredAndUsable)
{
    struct Case
    {
        const char* name;
        int max;
        // A value of -1 sets no limit on what can be used.
        int maxCanUse;
        int count;
        int delta;
        int after;
        bool warning;
        bool minus;
        bool plus;
    };
    // The new count is count + delta, kept at 1 or more and at the smaller of max and 100. Where
    // maxCanUse cuts it further the warning appears: 1 + 10 with five held and two usable gives 2.
    const Case cases[] = {
        {"never below one", 5, -1, 1, -10, 1, false, false, true},
        {"from zero", 5, -1, 0, 0, 1, false, false, true},
        {"up to what is held", 5, -1, 4, 10, 5, false, true, false},
        {"at most a hundred", 150, -1, 95, 10, 100, false, true, false},
        {"stops at what can be used", 5, 2, 1, 10, 2, true, true, true},
        {"below what can be used", 5, 3, 1, 1, 2, false, true, true},
    };
    for (const Case& c : cases)
    {
        engine::RefPtr<ZRN_SupplementLayerSet> picker(ZRN_SupplementLayerSet::create());
        ASSERT_NE(picker, nullptr);
        picker->setMax(c.max);
        picker->setMaxCanUse(c.maxCanUse);
        picker->setCount(c.count);
        // The limits and the count have to be set first, because fix applies them. Even a delta of
        // 0 lifts a count of 0 to 1.
        picker->fix(c.delta);
        EXPECT_EQ(picker->getCount(), c.after) << c.name;
        EXPECT_EQ(picker->isWarningShown(), c.warning) << c.name;
        EXPECT_EQ(text(picker.get(), "count"), std::to_string(c.after)) << c.name;
        // The label shows all that is held, so it reads 150 although the count stops at 100.
        EXPECT_EQ(text(picker.get(), "left"), std::to_string(c.max)) << c.name;
        EXPECT_EQ(enabled(picker.get(), "minus1"), c.minus) << c.name;
        // The plus buttons go off at the held number or at a hundred, but not at the usable limit:
        // there they stay on and the warning tells why the count stops.
        EXPECT_EQ(enabled(picker.get(), "plus10"), c.plus) << c.name;
    }
    // OK hands the count over and closes.
    ZRN_SupplementLayerSet* picker = ZRN_SupplementLayerSet::create();
    scene()->addChild(picker);
    int used = 0;
    picker->setOkCallBack([&used](int n) { used = n; });
    picker->setMax(5);
    // A new picker counts from 0, so this makes 2.
    picker->fix(2);
    picker->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(picker->getParent(), nullptr);
}

TEST_F(Supplements, QuantityPickerCountsWithinTheDaysPurchases)
{
    ZRN_ShopTemplate* shop = ZRN_ShopTemplateData::getInstance()->getShopTemplete(10001);
    ZRN_ShopGoodsTemplate* energy = shop->getShopItemGoodsTemplate(1);
    ZRN_ShopGoodsTemplate* stamina = shop->getShopItemGoodsTemplate(2);
    auto picker = [](ZRN_ShopGoodsTemplate* goods) {
        engine::RefPtr<ZRN_LayerBuyNumberInput> input(ZRN_LayerBuyNumberInput::create(10001));
        input->setGoodsTemplate(goods);
        return input;
    };
    // No purchase left: the plus buttons stay off and OK still hands over one.
    pushRoleVip(3);
    // The bought number is written to the shared goods template, so it must be set before each
    // picker that is meant to read it.
    energy->setRealBuyNum(5);
    auto none = picker(energy);
    EXPECT_EQ(text(none.get(), "left"), "今日可购买0次");
    none->onPlusClicked(nullptr);
    none->onPlus10Clicked(nullptr);
    EXPECT_EQ(none->getCount(), 1);
    EXPECT_FALSE(enabled(none.get(), "plus1"));
    EXPECT_FALSE(enabled(none.get(), "minus1"));
    scene()->addChild(none.get());
    int handed = 0;
    // The count is handed over in one byte, which the picker's limit of a hundred fits.
    none->m_okCallback = [&handed](uint16_t shopId, ZRN_ShopGoodsTemplate* goods, uint8_t count) {
        EXPECT_EQ(shopId, 10001);
        EXPECT_EQ(goods->getGoodsID(), 1);
        handed = count;
    };
    none->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(none->getParent(), nullptr);

    // Fifteen left: plus ten from 7 stops at 15 and stays there; the ladder prices the total.
    pushRoleVip(12);
    energy->setRealBuyNum(5);
    auto some = picker(energy);
    // Six steps from the starting 1 make 7. At VIP 12 there are 20 - 5 = 15 purchases left, so 7 +
    // 10 is cut to 15.
    for (int i = 0; i < 6; ++i)
        some->onPlusClicked(nullptr);
    ASSERT_EQ(some->getCount(), 7);
    some->onPlus10Clicked(nullptr);
    EXPECT_EQ(some->getCount(), 15);
    some->onPlus10Clicked(nullptr);
    some->onPlusClicked(nullptr);
    EXPECT_EQ(some->getCount(), 15);
    EXPECT_FALSE(enabled(some.get(), "plus10"));
    // With five already bought, all fifteen fall on the last price step of 80.
    EXPECT_EQ(text(some.get(), "gain"), std::to_string(15 * 80));
    some->onMinus10Clicked(nullptr);
    EXPECT_EQ(some->getCount(), 5);
    // From 5, minus ten stops at 1, not at 0 or below.
    some->onMinus10Clicked(nullptr);
    EXPECT_EQ(some->getCount(), 1);

    // A fixed price: no limit shown, a hundred at most, each at the fixed gold.
    auto fixed = picker(stamina);
    EXPECT_EQ(fixed->getLeftTimes(), -1);
    EXPECT_EQ(text(fixed.get(), "left"), "");
    for (int i = 0; i < 11; ++i)
        fixed->onPlus10Clicked(nullptr);
    // Eleven steps of ten from 1 would make 111. Goods without a daily limit stop at 100, which at
    // 30 gold each costs 3000.
    EXPECT_EQ(fixed->getCount(), 100);
    EXPECT_EQ(text(fixed.get(), "gain"), "3000");
    EXPECT_FALSE(enabled(fixed.get(), "plus1"));
    // Down from 100: two tens make 80 and eight single steps make 72.
    fixed->onMinus10Clicked(nullptr);
    fixed->onMinus10Clicked(nullptr);
    for (int i = 0; i < 8; ++i)
        fixed->onMinusClicked(nullptr);
    EXPECT_EQ(fixed->getCount(), 72);
    // Goes down to 12, where minus ten lands on 2 without touching the lower bound.
    while (fixed->getCount() > 12)
        fixed->onMinusClicked(nullptr);
    fixed->onMinus10Clicked(nullptr);
    EXPECT_EQ(fixed->getCount(), 2);
}

TEST_F(Supplements, BuyingPassesTheGoldGateAndTheStandInAddsTheGoods)
{
    ZRN_SupplentmentLayerMain* popup = open(1);
    ASSERT_NE(popup, nullptr);
    popup->onUseMore(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_LayerBuyNumberInput* input = childOf<ZRN_LayerBuyNumberInput>(popup);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(text(input, "left"), "今日可购买4次");
    input->onPlusClicked(nullptr);
    // One at 20 gold, the next at 40.
    EXPECT_EQ(text(input, "gain"), "60");
    input->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The picker is gone as soon as OK is pressed. The purchase itself still waits for the answer
    // to the gold question.
    EXPECT_EQ(input->getParent(), nullptr);
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "道具商店");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费 60 元宝，购买 体力丹 * 2");
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());

    const auto buy = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(buy.has_value());
    // Shop 10001, goods 1 and two pieces. The price is not in the frame.
    EXPECT_EQ(buy->body, (zrntest::Bytes{0x27, 0x11, 0x00, 0x01, 0x02}));
    // Bonus gold first, then gold; two more held; the day's count and the next price move on.
    ASSERT_TRUE(waitUntil([&] { return text(popup, "count") == "7"; }));
    // The sample has 40 bonus gold and 360 gold. Of the 60 to pay, 40 come from the bonus and 20
    // from the gold, which leaves 340.
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGoldBonus(), 0u);
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGold(), 340u);
    // Three of five are bought now, so two are left and the fourth costs 40.
    EXPECT_EQ(text(popup, "times"), "2");
    EXPECT_EQ(text(popup, "golds"), "40");
    // The server's own record of the player moves from one to three as well.
    EXPECT_EQ(roster->player.shopBought.front().count, 3);
}

TEST_F(Supplements, GoodsOfAnotherCurrencyAreSentAtOnceBehindTheOverlay)
{
    ZRN_SupplentmentLayerMain* popup = open(1);
    ASSERT_NE(popup, nullptr);
    // Goods 201 cost another currency, so the gold question is skipped and the overlay goes up at
    // once.
    popup->goBuyItems(10001, ZRN_ShopTemplateData::getInstance()->getShopGoodsTemplate(201), 1);
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    EXPECT_TRUE(PopUps::hasLoading());
    const auto sent = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x11, 0x00, 0xc9, 0x01}));
    // The stand-in does not sell it in the item shop; the reply still lifts the overlay.
    ASSERT_TRUE(waitUntil([] { return !PopUps::hasLoading(); }));
    // A failed purchase leaves the popup open; only the overlay goes.
    EXPECT_NE(onScene<ZRN_SupplentmentLayerMain>(), nullptr);
}

TEST_F(Supplements, ShortOfGoldOffersTheRechargeAndSendsNothing)
{
    // Together 39, so the two calls with 40 and 39 lie on either side of the limit.
    signInWith([](SamplePlayer& p) {
        p.gold = 30;
        p.goldBonus = 9;
    });
    // One piece at 20 could be paid, so the refusal comes from the shop id 10002.
    EXPECT_FALSE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10002, 1, 1, 20));
    // True means that a message box was raised, not that the purchase goes on. Here it is the
    // recharge offer.
    EXPECT_TRUE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10001, 1, 2, 40));
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "元宝不足");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您的元宝不足，是否要立即进行充值？");
    onScene<ZRN_LayerDialogMessage>()->removeFromParent();
    // Gold and bonus gold together are enough.
    EXPECT_TRUE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10001, 1, 2, 39));
    EXPECT_EQ(PopUps::messageBoxes().back().title, "道具商店");
    // The count waits here until the question is answered.
    EXPECT_EQ(ZRN_RechargeSystem::getInstance()->getPendingCount(), 2);
    EXPECT_FALSE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10001, 404, 1, 1)) << "goods the tables lack";
}

TEST_F(Supplements, TheStandInRefusesPurchasesPastTheDailyLimit)
{
    // Four of five are bought, so asking for two more passes the limit by one.
    signInWith([](SamplePlayer& p) { p.shopBought = {{10001, 1, 4}}; });
    MsgRecorder replies;
    // The recorder is registered before the request goes out, so the reply cannot be missed.
    replies.msgRegister(10705);
    ZRN_FunctionShop::getInstance()->SendShopBuy(10001, 1, 2);
    ASSERT_TRUE(waitUntil([&] { return replies.countOf(10705) == 1; }));
    EXPECT_EQ(replies.got.front().body, (std::vector<uint8_t>{8, 0x27, 0x11}));
    // The request is refused as a whole: the count stays at 4 and is not filled up to 5.
    EXPECT_EQ(ZRN_ShopTemplateData::getInstance()->getShopTemplete(10001)->getShopItemGoodsTemplate(1)->getRealBuyNum(), 4);
    EXPECT_EQ(roster->player.gold, 360u);
    EXPECT_EQ(Shop::priceOf(10001, 1, 0, 6), 20u * 2 + 40u * 3 + 80u);
    // Goods 3 have a fixed price and no daily limit, which is told as -1 here too.
    EXPECT_EQ(Shop::dailyLimit(10001, 3, 3), -1);
}
TEST_F(Supplements, LoadingAsksForTheListsThenTheBoughtCounts)
{
    signInWith([](SamplePlayer& p) { p.shopBought = {{10001, 1, 3}}; });
    ZRN_FunctionBadgeShop* badge = ZRN_FunctionBadgeShop::getInstance();
    ASSERT_NE(badge, nullptr);
    badge->onLoading();
    // Waits for the second of the two requests, so the first has arrived by then and the order can
    // be read from the recorded frames.
    ASSERT_TRUE(m_server.waitForFrames(10701, 1, 3000ms));
    std::vector<uint16_t> sent;
    for (const GameFrame& frame : m_server.frames())
        if (frame.number == 10710 || frame.number == 10701)
            sent.push_back(frame.number);
    EXPECT_EQ(sent, (std::vector<uint16_t>{10710, 10701}));
    ZRN_BadgeShopData* market = ZRN_FunctionTreasureShop::getInstance()->getTreasureShopData();
    // One load of the reputation shop fills the lists of both shops, so both are waited for.
    ASSERT_TRUE(waitUntil([&] {
        return market->getTreasureList().size() == 2 && badge->getShopData()->getBadgeList().size() == 2;
    }));
    EXPECT_TRUE(market->getTreasureList().at(1)->getIsbuy());
    EXPECT_EQ(market->getTreasureInfo()->getLeftRefreshTimes(), 3);
    EXPECT_EQ(badge->getShopData()->getBadgeInfo()->getLeftRefreshTimes(), 2);
    const ZRN_ShopGoodsTemplate* energy =
        ZRN_ShopTemplateData::getInstance()->getShopTemplete(10001)->getShopItemGoodsTemplate(1);
    // The bought counts answer the second request, so they are waited for apart from the lists.
    ASSERT_TRUE(waitUntil([&] { return energy->getRealBuyNum() == 3; }));
}

TEST_F(Supplements, PaidRefreshAsksFirstOrSaysWhyNot)
{
    ZRN_FunctionBadgeShop* badge = ZRN_FunctionBadgeShop::getInstance();
    ZRN_BadgeShopData* data = badge->getShopData();
    auto listsArrive = [&](const SamplePlayer& p) {
        // The same message goes to both handlers, because the refreshes left come with the lists.
        deliver(badge, Shop::shopLists(p));
        deliver(ZRN_FunctionTreasureShop::getInstance(), Shop::shopLists(p));
    };
    listsArrive(roster->player);
    struct Case
    {
        const char* name;
        int type;
        uint8_t vip;
        uint16_t left;
        uint32_t gold;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"black market", 4, 3, 3, 360, "商店刷新", "您是否需要花费 20 元宝，刷新黑市商店?"},
        {"reputation shop", 5, 3, 2, 360, "商店刷新", "您是否需要花费 20 元宝，刷新声望商店?"},
        {"short of gold", 4, 3, 3, 0, "元宝不足", "您的元宝不足，是否要立即进行充值？"},
        {"none left, a higher VIP refreshes more", 4, 3, 0, 360, "升级VIP",
         "今日刷新次数已经用完,充值升级VIP可以增加刷新次数上限,是否充值?"},
        {"none left at the top VIP", 5, 12, 0, 360, "次数不足", "您的刷新次数已不足明天再来看看吧"},
    };
    for (const Case& c : cases)
    {
        SamplePlayer p = roster->player;
        p.vipLevel = c.vip;
        p.gold = c.gold;
        // Bonus gold counts towards the price, so the sample's 40 would pay the 20 and hide the
        // shortage.
        p.goldBonus = 0;
        p.blackMarketRefreshes = p.reputationRefreshes = c.left;
        signIn(p);
        // The sign-in brings the VIP level and the gold, the lists bring the refreshes left.
        // goRecharge needs both before it can choose a message.
        listsArrive(p);
        // True in each case, also for the refusals: it tells that the type was handled with a
        // message.
        EXPECT_TRUE(ZRN_RechargeSystem::getInstance()->goRecharge(c.type, scene())) << c.name;
        const auto boxes = PopUps::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes.back().title, c.title) << c.name;
        EXPECT_EQ(boxes.back().text, c.text) << c.name;
        onScene<ZRN_LayerDialogMessage>()->removeFromParent();
    }
    // The boxes were removed without pressing a button, so no refresh may have been asked for.
    EXPECT_EQ(m_server.framesOf(10720).size(), 0u);

    // "刷新" asks the server, which pays the refresh and sends the new list to both shops.
    signIn(roster->player);
    listsArrive(roster->player);
    ZRN_RechargeSystem::getInstance()->goRecharge(4, scene());
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());
    EXPECT_TRUE(PopUps::hasLoading());
    const auto sent = m_server.waitForFrame(10720, 3000ms);
    ASSERT_TRUE(sent.has_value());
    // The body is just the shop id, 10003 for the black market.
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x13}));
    const ZRN_BadgeShopData* marketData = ZRN_FunctionTreasureShop::getInstance()->getTreasureShopData();
    ASSERT_TRUE(waitUntil([&] {
        // Each shop keeps its own copy of the black market list, and both must go from three
        // refreshes to two.
        return data->getTreasureInfo()->getLeftRefreshTimes() == 2 &&
               marketData->getTreasureInfo()->getLeftRefreshTimes() == 2;
    }));
    // This slot was marked as bought in the sample's list, so the cleared mark shows that the new
    // list has arrived.
    EXPECT_FALSE(data->getTreasureList().at(1)->getIsbuy());
    ASSERT_TRUE(waitUntil([] { return ZRN_RoleData::getInstance()->getGoldBonus() == 20; }));

    // Without a VIP table no level refreshes more: no refresh left is told as such.
    SamplePlayer spent = roster->player;
    spent.blackMarketRefreshes = 0;
    listsArrive(spent);
    useNoFiles();
    // The recharge system is made anew so that it finds no VIP table. With the table, the sample's
    // VIP 3 would be offered the upgrade instead.
    ZRN_RechargeSystem::destroyInstance();
    ASSERT_EQ(ZRN_RechargeSystem::getInstance()->getCurrentConfig(), nullptr);
    ZRN_RechargeSystem::getInstance()->goRecharge(4, scene());
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    EXPECT_EQ(PopUps::messageBoxes().back().title, "次数不足");
}

TEST_F(Supplements, BlackMarketPurchaseNamesItsSlotsGoods)
{
    ZRN_FunctionTreasureShop* market = ZRN_FunctionTreasureShop::getInstance();
    // The list has to arrive first, since the goods and the name in the question are taken from
    // the slot.
    deliver(market, Shop::shopLists(roster->player));
    EXPECT_FALSE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10003, 7, 1, 30)) << "no such slot";
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    // For shop 10003 the second argument is the slot's position and not a goods id. Slot 0 is
    // valid here, while slot 7 above raised no box.
    ASSERT_TRUE(ZRN_RechargeSystem::getInstance()->goBuyGoods(10003, 0, 1, 30));
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_EQ(PopUps::messageBoxes().back().title, "黑市商店");
    EXPECT_EQ(PopUps::messageBoxes().back().text, "您是否需要花费 30 元宝，购买 强化锤 * 1");
    press(onScene<ZRN_LayerDialogMessage>()->getRightButton());
    const auto sent = m_server.waitForFrame(10704, 3000ms);
    ASSERT_TRUE(sent.has_value());
    // Shop 10003, slot 0 and one piece; the slot is sent where other shops send the goods id.
    EXPECT_EQ(sent->body, (zrntest::Bytes{0x27, 0x13, 0x00, 0x00, 0x01}));
    ASSERT_TRUE(waitUntil([&] { return market->getTreasureShopData()->getTreasureList().at(0)->getIsbuy(); }));
    // The black market's slot 0 is the third entry in the player's shopSlots on the server.
    EXPECT_TRUE(roster->player.shopSlots.at(2).bought);
    // The 30 gold came out of the 40 bonus gold.
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGoldBonus(), 10u);
}
} // namespace

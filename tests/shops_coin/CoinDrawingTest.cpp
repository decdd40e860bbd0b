#include "DailyFixture.h"

#include "BodyWriter.h"
#include "CoinDrawingMessages.h"
#include "GameServer.h"
#include "PopUps.h"
#include "RoleMessages.h"
#include "Purse.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ChangeCoinNodeEntrance.h"
#include "shops/ZRN_FunctionChangeCoin.h"
#include "shops/ZRN_MoneyDrawingEffective.h"
#include "shops/ZRN_MoneyDrawingLayerMain.h"
#include "shops/ZRN_MoneyDrawingLayerMulity.h"
#include "shops/ZRN_OnekeyNodeDrawMoney.h"
#include "shops/ZRN_RechargeSystem.h"
#include "platform/FileUtils.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using zrntest::BodyWriter;
using zrntest::SampleCoinDrawing;

namespace
{
// Null when the manager has no function of this type or it is of another class.
ZRN_FunctionChangeCoin* coinFunction()
{
    return dynamic_cast<ZRN_FunctionChangeCoin*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionChangeCoin::kFunctionType));
}

// Looks at direct children and returns the first of type T. A null parent gives null too, so the
// result of a window lookup can be passed straight in.
template <class T> T* childOf(engine::Node* parent)
{
    if (parent)
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
    return nullptr;
}

// Builds the reply to a draw request: a result byte and, for result 1 alone, a u32, a u16 count
// and one byte per crit.
zrntest::GameFrame drawReply(uint8_t result, const std::vector<uint8_t>& crits = {})
{
    BodyWriter body;
    body.u8(result);
    if (result == 1)
    {
        // The 7 is a recognisable value that the batch test reads back through getLastValue().
        body.u32(7).u16(static_cast<uint16_t>(crits.size()));
        for (uint8_t crit : crits)
            body.u8(crit);
    }
    return body.frame(ZRN_FunctionChangeCoin::kDrawReply);
}
} // namespace

class CoinDrawing : public DailyFixture
{
protected:
    void SetUp() override
    {
        DailyFixture::SetUp();
        m_purse = std::make_shared<zrntest::Purse>(m_player);
        const std::string config = ZRN_RESOURCES_DIR "/config";
        m_drawing = std::make_shared<SampleCoinDrawing>(SampleCoinDrawing::readCosts(config),
                                                        SampleCoinDrawing::readVipLimits(config), m_player,
                                                        [this] { return m_clock.load(); });
        // The server gets functions instead of objects, so each answer uses the purse, drawing and
        // player as they are when the request arrives.
        zrntest::answerCoinDrawing(
            m_server, [this] { return m_drawing; }, [this] { return m_purse; }, [this] { return m_player; });
        coinFunction()->loadNativateData();
    }

    // The cost table of the folder's config/ first.
    void useCosts(const char* folder)
    {
        // Paths are searched in order, so the test folder overrides just the files it contains and
        // the rest still come from the resources. The table has to be loaded again to take effect.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(ZRN_TESTS_DIR "/shops_coin/") + folder + "/", ZRN_RESOURCES_DIR "/"});
        coinFunction()->loadNativateData();
    }

    // The defaults make 360 + 40 = 400 gold at VIP 3, enough for the fifth drawing at 20. The
    // changes go into a copy, so m_player keeps its own values.
    void useDrawings(uint16_t madeToday, uint8_t vip = 3, uint32_t gold = 360, uint32_t bonus = 40)
    {
        zrntest::SamplePlayer player = m_player;
        player.coinBuyTimes = madeToday;
        player.vipLevel = vip;
        player.gold = gold;
        player.goldBonus = bonus;
        usePlayer(player);
        // The coins paid per drawing travel in a message of their own, apart from the player's
        // other values.
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::buyCoinValue(player.buyCoinValue));
    }

    // Home, then the money drawing over it.
    ZRN_MoneyDrawingLayerMain* open()
    {
        // The window opens over the current function window, so home has to be entered first. The
        // result is null if either step is refused.
        engine::Node* home = enterHome();
        if (!home || !ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionChangeCoin::kFunctionType, nullptr,
                                                                        nullptr, nullptr, true))
            return nullptr;
        return childOf<ZRN_MoneyDrawingLayerMain>(m_pScene->getCurrentFunctionWindow());
    }

    std::shared_ptr<zrntest::Purse> m_purse;
    std::shared_ptr<SampleCoinDrawing> m_drawing;
};

// The cost walks over rows {1-5: 2}, {6-10: 5}, {11-99: 10}.
TEST_F(CoinDrawing, CostsWalkTheRowsInOrderAndNothingPastTheTableIsPriced)
{
    useCosts("fixtures");
    // The cases below count from the drawings already made. With 4 made, four more are numbers 5
    // to 8 and cost 2 + 5 + 5 + 5 = 17.
    ZRN_FunctionChangeCoin* coin = coinFunction();
    ASSERT_EQ(coin->getRows().size(), 3u);
    const struct
    {
        uint16_t made;
        int count;
        int next;
        // How many further drawings the table has a price for: its last number, 99, less those
        // made.
        int priced;
    } cases[] = {
        {4, 1, 2, 95}, {4, 4, 2 + 5 * 3, 95}, {8, 5, 5 + 5 + 10 * 3, 91}, {0, 99, 5 * 2 + 5 * 5 + 89 * 10, 99},
        {98, 3, 10, 1}, {99, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.made << " made, " << c.count << " more");
        useDrawings(c.made);
        EXPECT_EQ(coin->getCostByTimes(c.count), c.next);
        EXPECT_EQ(coin->getPricedDrawings(), c.priced);
        // This call names the first and last drawing, both included, and must agree with the
        // count-based cost. After 98 drawings a range of 99 to 101 costs 10, since the two numbers
        // past the table add nothing.
        EXPECT_EQ(coin->caculateTotalMoney(c.made + 1, c.made + c.count), c.next);
    }
    // The last case left 99 drawings made, yet the range 5 to 8 still costs 17: the sum depends on
    // its arguments alone.
    EXPECT_EQ(coin->caculateTotalMoney(5, 8), 17);
}

TEST_F(CoinDrawing, TheWindowOpensOverTheCurrentFunctionWindowAndOnlyThere)
{
    useDrawings(4);
    // Home has not been entered yet, so there is no window to serve as parent.
    EXPECT_FALSE(ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionChangeCoin::kFunctionType, nullptr,
                                                                   nullptr, nullptr, true))
        << "no function window to open over";
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<ZRN_LayerHome*>(m_pScene->getCurrentFunctionWindow()), nullptr) << "home stays below";
    // The fifth drawing of the shipped table costs 20; VIP 3 draws 15 a day.
    EXPECT_EQ(window->getLabelGold()->getString(), "20");
    EXPECT_EQ(window->getLabelCoin()->getString(), "12000");
    // 15 a day less the 4 made leaves 11.
    EXPECT_EQ(window->getLabelLeftTimes()->getString(), "11/15");
    EXPECT_EQ(ZRN_ChangeCoinNodeEntrance::create(nullptr), nullptr) << "the entrance belongs to function 305 only";
    EXPECT_NE(coinFunction()->createEntrance(), nullptr);
}

TEST_F(CoinDrawing, OneDrawingPaysGoldGivesCoinsAndShowsItsCrit)
{
    useDrawings(4);
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Taken before the request, because the sample player already owns coins.
    const uint32_t coinsBefore = ZRN_RoleData::getInstance()->getCoin();
    window->onExchangeOnceClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The loading sign goes up with the request and comes down with the reply.
    EXPECT_TRUE(PopUps::hasLoading());
    ASSERT_TRUE(waitUntil([&] { return childOf<ZRN_MoneyDrawingEffective>(window) != nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    const auto frames = m_server.framesOf(ZRN_FunctionChangeCoin::kDrawRequest);
    ASSERT_EQ(frames.size(), 1u);
    // The body is the number of drawings as a big-endian u16, here 1.
    EXPECT_EQ(frames[0].body, (zrntest::Bytes{0, 1}));

    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    ASSERT_EQ(window->getCrits().size(), 1u);
    // The server chooses the crit, so the expected coins are computed from what the window
    // received.
    const uint8_t crit = window->getCrits()[0];
    // The price comes out of both kinds of gold together: 400 - 20 = 380.
    EXPECT_EQ(role->getGold() + role->getGoldBonus(), 400u - 20u) << "bonus gold goes first";
    EXPECT_EQ(role->getCoin(), coinsBefore + 12000u * crit);
    EXPECT_EQ(role->getCoinBuyTimes(), 5u);
    EXPECT_EQ(window->getLabelLeftTimes()->getString(), "10/15");
    EXPECT_EQ(window->getLabelGold()->getString(), "30") << "the sixth drawing's price";
    ZRN_MoneyDrawingEffective* effect = childOf<ZRN_MoneyDrawingEffective>(window);
    EXPECT_EQ(effect->getTTFCoin()->getString(), std::to_string(12000u * crit));
    // The effect leaves when its timeline ends.
    EXPECT_TRUE(waitUntil([&] { return childOf<ZRN_MoneyDrawingEffective>(window) == nullptr; }));
}

// What a drawing that cannot be made shows, and that nothing is sent for it.
TEST_F(CoinDrawing, RefusedDrawingsSayWhyAndSendNothing)
{
    const struct
    {
        // Null keeps the table in use. A table set by a row stays for the rows after it, so the
        // row with the short table comes last.
        const char* costs;
        uint16_t made;
        uint8_t vip;
        uint32_t gold;
        const char* title;
        const char* text;
    } cases[] = {
        {nullptr, 4, 3, 19, "元宝不足", "您的元宝不足，是否要立即进行充值？"},
        {nullptr, 15, 3, 360, "兑换失败", "大侠，您的招财次数已不足提升VIP可增加每日招财次数哦"},
        {nullptr, 60, 12, 360, "次数不足", "您的兑换次数已不足明天再来看看吧"},
        // A cost table ending at 5: the sixth drawing is not free, it is not for sale.
        {"fixtures_short", 5, 3, 360, "兑换失败", "大侠，您的招财次数已不足提升VIP可增加每日招财次数哦"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        if (c.costs)
            useCosts(c.costs);
        // Bonus gold is set to 0 so that the gold column is the whole purse; 19 is then one short
        // of the fifth drawing's 20.
        useDrawings(c.made, c.vip, c.gold, 0);
        ZRN_MoneyDrawingLayerMain* window = open();
        ASSERT_NE(window, nullptr);
        window->onExchangeOnceClicked(nullptr, engine::ControlEvent::TouchUpInside);
        const std::vector<PopUps::Box> boxes = PopUps::messageBoxes();
        // A missing box ends the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, c.title);
        EXPECT_EQ(boxes.back().text, c.text);
        EXPECT_FALSE(PopUps::hasLoading());
        // Boxes are closed one by one with two frames each, so that none is left over the window
        // or counted for the next row.
        while (PopUps::pressTopBoxButton())
            runFrames(2);
        window->onCloseClick(nullptr);
        runFrames(1);
    }
    // Gives a request time to arrive at the server before the check that none did.
    runFrames(10);
    EXPECT_TRUE(m_server.framesOf(ZRN_FunctionChangeCoin::kDrawRequest).empty());
}

TEST_F(CoinDrawing, TheBatchWaitsForItsVipGateAndItsPickerStaysWithinTheDrawingsLeft)
{
    useDrawings(4);
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // At VIP 3 the batch button shows a message and opens no picker.
    window->onExchangeMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(hasFloating("VIP10开启批量招财"));
    EXPECT_EQ(childOf<ZRN_MoneyDrawingLayerMulity>(window), nullptr);

    useDrawings(12, 10); // VIP 10 draws 50 a day; 38 left
    // The window must be refreshed after the role changes, before the batch button is pressed
    // again.
    window->onResetWnd();
    window->onExchangeMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_MoneyDrawingLayerMulity* picker = childOf<ZRN_MoneyDrawingLayerMulity>(window);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMax(), 38);
    EXPECT_EQ(picker->getLabelLeftTimes()->getString(), "剩余次数:38/50");
    EXPECT_FALSE(picker->getMenu(2)->isEnabled()) << "no minus at 1";
    // Calling the handler directly gets past the disabled button, so this checks that the count
    // itself has a floor of 1.
    picker->onMinusClicked(nullptr);
    EXPECT_EQ(picker->getCount(), 1);
    picker->onPlus10Clicked(nullptr);
    EXPECT_EQ(picker->getCount(), 11);
    // Eleven drawings after the 12 made are numbers 13 to 23: 8 * 50 + 3 * 80 = 640.
    EXPECT_EQ(picker->getLabelGain()->getString(), "640") << "drawings 13 to 20 at 50, 21 to 23 at 80";
    // Lowering the maximum pulls the count from 11 down to 3, where both plus buttons go off.
    picker->setMax(3);
    EXPECT_EQ(picker->getCount(), 3);
    EXPECT_FALSE(picker->getMenu(3)->isEnabled());
    EXPECT_FALSE(picker->getMenu(4)->isEnabled());
    // Ten more at the maximum leaves 3, and ten fewer stops at 1 instead of going negative.
    picker->onPlus10Clicked(nullptr);
    picker->onMinus10Clicked(nullptr);
    EXPECT_EQ(picker->getCount(), 1);
}

TEST_F(CoinDrawing, ABatchAgainstTheServerListsEachDrawingAndClosesThePicker)
{
    useDrawings(4, 10, 1000, 0);
    // The server pays from its own player and purse, so the level and gold given to the client are
    // repeated here. Without this the two sides would disagree on what the batch may cost.
    m_player.vipLevel = 10;
    m_player.gold = 1000;
    m_player.goldBonus = 0;
    m_purse->set(zrntest::PurseValues::of(m_player));
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    window->onExchangeMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_MoneyDrawingLayerMulity* picker = childOf<ZRN_MoneyDrawingLayerMulity>(window);
    ASSERT_NE(picker, nullptr);
    // The picker starts at 1, and four presses make 5.
    for (int i = 0; i < 4; ++i)
        picker->onPlusClicked(nullptr);
    picker->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return childOf<ZRN_RewardLayerShow>(window) != nullptr; }));
    EXPECT_EQ(childOf<ZRN_MoneyDrawingLayerMulity>(window), nullptr) << "the reply closes the picker";
    EXPECT_EQ(m_server.framesOf(ZRN_FunctionChangeCoin::kDrawRequest).back().body, (zrntest::Bytes{0, 5}));
    // Drawings 5 to 9: 20, then 30 each.
    EXPECT_EQ(ZRN_RoleData::getInstance()->getGold(), 1000u - 20u - 4u * 30u);
    EXPECT_EQ(ZRN_RoleData::getInstance()->getCoinBuyTimes(), 9u);
    const auto& steps = window->getStepSource()->records();
    ASSERT_EQ(steps.size(), 5u);
    for (size_t i = 0; i < steps.size(); ++i)
    {
        // Steps count from 1 within the batch and not from the drawings made that day.
        EXPECT_EQ(steps.at(i)->getStep(), static_cast<int>(i) + 1);
        EXPECT_EQ(steps.at(i)->getCost(), i == 0 ? 20u : 30u);
        EXPECT_EQ(steps.at(i)->getCoins(), 12000u * window->getCrits()[i]);
    }
}

// Crits 1, 2, 1, 8, 1 at 20 coins a drawing after four drawings, read from the reply.
TEST_F(CoinDrawing, BatchRowsCarryEachDrawingsCritCoinsAndCost)
{
    zrntest::SamplePlayer player = m_player;
    // A small base makes each row show its crit directly: a crit of 8 gives 8 * 20 = 160 coins.
    player.buyCoinValue = 20;
    player.coinBuyTimes = 4;
    player.vipLevel = 10;
    usePlayer(player);
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::buyCoinValue(player.buyCoinValue));
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    window->onExchangeMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ZRN_MoneyDrawingLayerMulity* picker = childOf<ZRN_MoneyDrawingLayerMulity>(window);
    ASSERT_NE(picker, nullptr);
    // The batch is confirmed at four drawings; the reply counts from the fifth.
    m_server.setSilent(true);
    // The picker still stands at 1 here. The five rows come from the five crits in the reply, not
    // from the number asked for.
    picker->onExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    deliver(window, drawReply(1, {1, 2, 1, 8, 1}));
    EXPECT_EQ(childOf<ZRN_MoneyDrawingLayerMulity>(window), nullptr);
    EXPECT_EQ(window->getLastValue(), 7u);
    ZRN_RewardLayerShow* show = childOf<ZRN_RewardLayerShow>(window);
    ASSERT_NE(show, nullptr);
    // Brings the show to its end first, so the list is read in its final state.
    show->finish();
    const auto& steps = window->getStepSource()->records();
    ASSERT_EQ(steps.size(), 5u);
    const uint32_t coins[] = {20, 40, 20, 160, 20};
    const uint32_t costs[] = {20, 30, 30, 30, 30};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(steps.at(i)->getCoins(), coins[i]);
        EXPECT_EQ(steps.at(i)->getCost(), costs[i]);
    }
    // The list shows the first drawing at the top.
    engine::TableView* table = show->getTableView();
    ASSERT_NE(table, nullptr);
    auto* top = dynamic_cast<ZRN_OnekeyNodeDrawMoney*>(
        window->getStepSource()->tableCellAtIndex(table, 4)->getChildByTag(2016));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getLabelTitle()->getString(), "第1次招财");
    auto* fourth = dynamic_cast<ZRN_OnekeyNodeDrawMoney*>(
        window->getStepSource()->tableCellAtIndex(table, 1)->getChildByTag(2016));
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->getIcon(8)->isVisible());
    EXPECT_FALSE(fourth->getIcon(2)->isVisible());
    EXPECT_EQ(fourth->getLabelRewardCoin()->getString(), "160");
    EXPECT_EQ(show->getBtnComplate()->getTitleForState(engine::ControlState::Normal), "完成");
}

TEST_F(CoinDrawing, RepliesThatDrawNothingSayWhy)
{
    useDrawings(4);
    ZRN_MoneyDrawingLayerMain* window = open();
    ASSERT_NE(window, nullptr);
    // Replies go straight to the window, without a request, so each code is tested by itself.
    deliver(window, drawReply(2));
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    EXPECT_EQ(PopUps::messageBoxes().back().title, "元宝不足");
    deliver(window, drawReply(3));
    EXPECT_EQ(PopUps::messageBoxes().back().text, "大侠，您今日的兑换次数已经达到上限，充值提升VIP等级增加兑换次数。");
    deliver(window, drawReply(4));
    EXPECT_TRUE(hasFloating("未知错误."));
    const size_t boxes = PopUps::messageBoxes().size();
    // A success without crits, then one that announces three and carries none. Neither may open a
    // result or a message box.
    deliver(window, drawReply(1, {}));
    deliver(window, BodyWriter().u8(1).u32(7).u16(3).frame(ZRN_FunctionChangeCoin::kDrawReply));
    EXPECT_EQ(PopUps::messageBoxes().size(), boxes);
    EXPECT_EQ(childOf<ZRN_MoneyDrawingEffective>(window), nullptr) << "no crit read, nothing shown";
    EXPECT_EQ(childOf<ZRN_RewardLayerShow>(window), nullptr);
}

// Crits 2, 4 and 8 light slots 1, 2 and 3; a crit of 1 or a value with no mark, such as 3, lights
// none.
TEST_F(CoinDrawing, TheEffectShowsOnlyTheMarkOfItsCrit)
{
    const struct
    {
        int crit;
        bool marks[3];
    } cases[] = {{1, {false, false, false}}, {2, {true, false, false}}, {4, {false, true, false}},
                 {8, {false, false, true}},  {3, {false, false, false}}};
    for (const auto& c : cases)
    {
        // A new effect for each crit, so a mark left visible by an earlier case cannot hide a
        // mistake.
        engine::RefPtr<ZRN_MoneyDrawingEffective> effect(ZRN_MoneyDrawingEffective::create());
        ASSERT_NE(effect, nullptr);
        effect->setBounusTimes(c.crit);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(effect->getNodeCrit(slot)->isVisible(), c.marks[slot - 1]) << c.crit << " slot " << slot;
    }
}

// The stand-in's day: the VIP limit, gold short, and a new day starting the count again.
TEST_F(CoinDrawing, TheStandInCountsTheDayAndChargesByTheTable)
{
    zrntest::SamplePlayer player = m_player;
    player.gold = 100;
    player.goldBonus = 0;
    zrntest::Purse purse(player);
    // Drawings 1 and 2 cost 10 and 3 to 5 cost 20. The limit list has one entry, 3 drawings for
    // VIP 0.
    SampleCoinDrawing drawing({{1, 2, 10}, {3, 5, 20}}, {3}, player, [this] { return m_clock.load(); });
    const auto request = [](uint16_t count) { return BodyWriter().u16(count).frame(SampleCoinDrawing::kDraw); };
    // The count starts from the sample player's four, which is already over the limit of 3.
    EXPECT_EQ(drawing.drawingsToday(), 4u);
    EXPECT_EQ(drawing.draw(request(1), purse, 0, 50).back().body[0], 3) << "VIP 0 draws 3 a day";
    // Moving the clock by one day clears the count, so the next three drawings are priced as
    // numbers 1 to 3.
    m_clock = m_clock + SampleCoinDrawing::kDaySeconds;
    EXPECT_EQ(drawing.drawingsToday(), 0u);
    std::vector<zrntest::GameFrame> frames = drawing.draw(request(3), purse, 0, 50);
    EXPECT_EQ(frames.back().body[0], 1);
    EXPECT_EQ(purse.values().gold, 100u - 10u - 10u - 20u);
    EXPECT_EQ(drawing.drawingsToday(), 3u);
    // With 5 gold and the day's limit used up, both reasons to refuse hold. The code is 3, so the
    // limit is checked before the gold.
    player.gold = 5;
    purse.set(zrntest::PurseValues::of(player));
    EXPECT_EQ(drawing.draw(request(1), purse, 0, 50).back().body[0], 3);
    SampleCoinDrawing poor({{1, 5, 10}}, {5}, player, [this] { return m_clock.load(); });
    m_clock = m_clock + SampleCoinDrawing::kDaySeconds;
    EXPECT_EQ(poor.draw(request(1), purse, 0, 50).back().body[0], 2);
    EXPECT_EQ(poor.drawingsToday(), 0u) << "a refused drawing is not counted";
    // Six in one request go beyond both the limit and the table of five, and the code is 3
    // although the gold is short as well.
    EXPECT_EQ(poor.draw(request(6), purse, 0, 50).back().body[0], 3) << "past the table";
}

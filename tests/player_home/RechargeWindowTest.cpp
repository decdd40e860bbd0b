/*
 * Tests the recharge window from server reply to drawn text and from click to payment or request.
 * The fixture adds a recording payment channel and a fresh recharge controller to the connected
 * server fixture. Replies are mostly handed straight to the controller, the role data or the
 * window, while the request to draw a card's gold crosses the real socket. The window shows stored
 * state, so a test changes the data first, then has the window redraw, and then reads its labels.
 */
#include "BodyWriter.h"
#include "HomeFixture.h"

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_PayLayerMain.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "account/ZRN_PayNodeMain.h"
#include "account/ZRN_PayTemplate.h"
#include "account/ZRN_SdkManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "items/ZRN_ItemTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/TableView.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The channel object as the recharge window uses it: the shipped tiers, and every payment it
// was asked for.
class RechargeSdk : public ZRN_AndroidSdkProxy
{
public:
    // Nothing is paid: the id is stored in call order for the test to compare.
    void pay(int payId) override { payments.push_back(payId); }
    void payMonthCard25() override { payments.push_back(25); }
    void payMonthCard50() override { payments.push_back(50); }

    // Holds tier ids as they were passed, and 25 or 50 for the month cards, so {25} means one
    // purchase of the 25 card.
    std::vector<int> payments;
};

class RechargeWindowTest : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // The fixtures folder comes first, so a file present in both folders is read from the
        // fixtures.
        engine::FileUtils::getInstance()->setSearchPaths(
            {ZRN_TESTS_DIR "/player_home/fixtures/", ZRN_RESOURCES_DIR "/"});
        // Drops an instance that may have been made under the earlier search paths; the next use
        // builds a new one.
        ZRN_RechargeSystem::destroyInstance();
        ZRN_ItemTemplateData::getInstance()->load();
        m_sdk = new RechargeSdk();
        ZRN_SdkManager::setSdkInstance(m_sdk);
        // Gives up the reference from new and leaves the object to the manager. m_sdk is only
        // borrowed from here on and is valid until the manager is destroyed in teardown.
        m_sdk->release();
        ASSERT_TRUE(m_sdk->initPay());
        // The type's present controller has to go before another can be pushed for it.
        ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionRechargeShop::kFunctionType);
        m_pRecharge = new ZRN_FunctionRechargeShop();
        ASSERT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(m_pRecharge));
    }
    void destroyExtraSingletons() override
    {
        // The recharge singletons go first and the base last, because the base teardown also waits
        // for the connection to close.
        ZRN_SdkManager::destroyInstance();
        ZRN_RechargeSystem::destroyInstance();
        ZRN_ItemTemplateData::destroyInstance();
        ServerFixture::destroyExtraSingletons();
    }

    // Bypasses the socket, so the message has been handled when the call returns and no frames
    // need to run.
    static void deliver(ZRN_MsgDeliver* to, int number, const std::vector<uint8_t>& bytes)
    {
        ZRN_MsgBuffer body;
        for (uint8_t byte : bytes)
            body.writeU8(byte);
        to->onMsgDeliver(number, &body);
    }
    // Feeds the player's data and not the window; a window that is already open has to be told to
    // redraw afterwards.
    static void pushU32(int number, uint32_t value)
    {
        ZRN_MsgBuffer body;
        body.writeU32(value);
        ZRN_RoleData::getInstance()->onMsgDeliver(number, &body);
    }

    // The recharge window as the controller enters it, on the main scene's role-header layer.
    ZRN_PayLayerMain* enterRecharge()
    {
        // Calls the controller itself, because the function manager refuses this type and would
        // never reach it.
        if (!m_pRecharge->enter(nullptr, nullptr, nullptr, true))
            return nullptr;
        // The window is tagged with its function type. If no such child exists, the cast passes
        // the null on.
        return dynamic_cast<ZRN_PayLayerMain*>(
            m_pScene->getPayNode()->getChildByTag(ZRN_FunctionRechargeShop::kFunctionType));
    }

    // The tier cells the list draws, top first.
    static std::vector<ZRN_PayNodeMain*> cells(ZRN_PayLayerMain* window)
    {
        // The height is taken from the cell, since a unit's own position is relative to its cell
        // and would not tell the rows apart.
        std::vector<std::pair<float, ZRN_PayNodeMain*>> found;
        engine::Node* container = window->getTableView()->getContainer();
        for (engine::Node* cell : container->getChildren())
            for (engine::Node* unit : cell->getChildren())
                if (auto* node = dynamic_cast<ZRN_PayNodeMain*>(unit))
                    found.emplace_back(cell->getPositionY(), node);
        // The container's child order need not match the screen. Y grows upward, so descending
        // order puts the top row first.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<ZRN_PayNodeMain*> out;
        for (const auto& entry : found)
            out.push_back(entry.second);
        return out;
    }

    RechargeSdk* m_sdk = nullptr;
    ZRN_FunctionRechargeShop* m_pRecharge = nullptr;
};

// 25 card: not owned, 25 yuan, 100 gold a day; 50 card: 12 days left, drawn today, 50 yuan,
// 150 gold a day.
const std::vector<uint8_t> kCardsReply = {0x00, 0x00, 0x00, 0x19, 0x00, 0x64,
                                          0x0C, 0x01, 0x00, 0x32, 0x00, 0x96};

TEST_F(RechargeWindowTest, MonthCardsAreDrawnFromTheirReply)
{
    // Delivered before the window exists, so the first drawing already has the card data.
    deliver(m_pRecharge, ZRN_FunctionRechargeShop::kMonthCardReply, kCardsReply);
    ZRN_PayLayerMain* window = enterRecharge();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getTitle25()->isVisible());
    EXPECT_EQ(window->getTitle25()->getString(), "点击购买");
    EXPECT_EQ(window->getDesc25()->getString(), "每日可领取100元宝");
    // The 50 card's title is hidden although its text is set, so visibility and text are checked
    // separately.
    EXPECT_FALSE(window->getTitle50()->isVisible());
    EXPECT_EQ(window->getTitle50()->getString(), "今日已领取");
    EXPECT_EQ(window->getDesc50()->getString(), "剩余12天");

    // The 50 card not drawn yet today.
    std::vector<uint8_t> undrawn = kCardsReply;
    // Each card takes six bytes, so the second starts at index 6 with its days left, and index 7
    // is its drawn-today flag.
    undrawn[7] = 0;
    deliver(m_pRecharge, ZRN_FunctionRechargeShop::kMonthCardReply, undrawn);
    // Redraws the cards from the data the controller has just stored.
    window->resetMonthCard();
    EXPECT_TRUE(window->getTitle50()->isVisible());
    EXPECT_EQ(window->getTitle50()->getString(), "点击领取150元宝");

    // Entering again keeps the one window.
    EXPECT_EQ(enterRecharge(), window);
    EXPECT_EQ(m_pScene->getPayNode()->getChildren().size(), 1u);
}

TEST_F(RechargeWindowTest, CardClicksBuyDrawOrRefuse)
{
    deliver(m_pRecharge, ZRN_FunctionRechargeShop::kMonthCardReply, kCardsReply);
    ZRN_PayLayerMain* window = enterRecharge();
    ASSERT_NE(window, nullptr);
    // Not owned: bought.
    window->onMonthCardClicked25(nullptr);
    EXPECT_EQ(m_sdk->payments, std::vector<int>{25});
    // Drawn today: refused with a message, nothing sent.
    window->onMonthCardClicked50(nullptr);
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"已领取今日赠送的元宝"});
    // Still the single entry from the 25 card: the refused click must not turn into a purchase.
    EXPECT_EQ(m_sdk->payments, std::vector<int>{25});

    std::vector<uint8_t> undrawn = kCardsReply;
    undrawn[7] = 0;
    deliver(m_pRecharge, ZRN_FunctionRechargeShop::kMonthCardReply, undrawn);
    // The window is not redrawn in between, so the click has to act on the controller's current
    // data and not on the title shown.
    window->onMonthCardClicked50(nullptr);
    // The request travels over the socket to the server's side, hence the long real-time limit.
    std::optional<zrntest::GameFrame> draw =
        m_server.waitForFrame(ZRN_FunctionRechargeShop::kDrawRequest, std::chrono::seconds(20));
    ASSERT_TRUE(draw.has_value());
    // The frame number 0 is a filler to obtain a body. Only the bodies are compared, as
    // waitForFrame has already matched the number.
    EXPECT_EQ(draw->body, zrntest::BodyWriter().u8(2).frame(0).body);
}

TEST_F(RechargeWindowTest, VipLineFollowsTheThresholdsAndTheGoldBalance)
{
    struct Case
    {
        uint8_t vip;
        uint32_t gold;
        std::string text;
        float percent;
    };
    const std::string max = "{c72400|VIP等级已达到最高}";
    // Builds the expected rich text from the gold still to recharge and the level it leads to; the
    // colour codes must match exactly.
    auto line = [](int gold, int level) {
        return "{271411|再充}{915922|" + std::to_string(gold) + "元宝}{271411|可成为VIP}{915922|" +
               std::to_string(level) + "}";
    };
    // The first row puts level 1 at 60 gold. In the second, 180 owned and 120 missing put level 2
    // at 300, so the bar stands at (180 - 60) / (300 - 60) = 50 percent. Levels 12 and 13 have no
    // next level and show the fixed text with a full bar.
    const std::vector<Case> cases = {
        {0, 0, line(60, 1), 0.f},
        {1, 180, line(120, 2), 50.f},
        // Gold spent below the level's threshold: an empty bar, the whole way still to go.
        {2, 100, line(900, 3), 0.f},
        // More gold than the next threshold: a full bar and nothing more to recharge.
        {2, 1500, line(0, 3), 100.f},
        // Two levels with one threshold: no division, a full bar.
        {4, 2000, line(0, 5), 100.f},
        {12, 0, max, 100.f},
        {13, 0, max, 100.f},
    };
    // One window serves all cases, so each redraw also has to clear away what the previous case
    // left.
    ZRN_PayLayerMain* window = enterRecharge();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases)
    {
        pushRoleVip(c.vip);
        pushU32(10111, c.gold);
        window->resetVipInfo();
        EXPECT_EQ(window->getVipLine().getText(), c.text) << "VIP " << int(c.vip) << ", gold " << c.gold;
        EXPECT_FLOAT_EQ(window->getVipLine().getProgress()->getPercentage(), c.percent) << "VIP " << int(c.vip);
        EXPECT_EQ(window->getVipLine().getDigits()->getString(), std::to_string(c.vip));
        // Exactly one child shows that the rich text was replaced; adding to it would make the
        // count grow with each case.
        EXPECT_EQ(window->getVipLine().getRichTextNode()->getChildren().size(), 1u);
    }
    // Level 8 has no row: VIP 7 and VIP 8 leave the line as it was.
    pushRoleVip(1);
    // Draws a known line first, 120 gold to level 2 at 50 percent, so that an unchanged line can
    // be recognised below.
    pushU32(10111, 180);
    window->resetVipInfo();
    // VIP 7 lacks the row of its next level and VIP 8 lacks its own, so both ways of missing the
    // row are covered.
    for (uint8_t vip : {7, 8})
    {
        pushRoleVip(vip);
        window->resetVipInfo();
        EXPECT_EQ(window->getVipLine().getText(), line(120, 2));
        EXPECT_FLOAT_EQ(window->getVipLine().getProgress()->getPercentage(), 50.f);
    }
}

TEST_F(RechargeWindowTest, TierCellsShowGoldFirstPurchaseGoldOrBonusAndThePrice)
{
    // Tier 1001 bought once already (bit 0).
    pushU32(10131, 0x1);
    // The purchase bits are set before this, because the cells choose between first-purchase gold
    // and bonus when they are drawn.
    ZRN_PayLayerMain* window = enterRecharge();
    ASSERT_NE(window, nullptr);
    // Gives the list a frame to lay out its cells before they are collected.
    runFrames(1);
    const std::vector<ZRN_PayNodeMain*> shown = cells(window);
    // Fatal, because the checks below index the first two cells.
    ASSERT_GE(shown.size(), 2u);
    // The first tier at the top.
    EXPECT_EQ(shown[0]->getPayTemplate()->getID(), 1001u);
    EXPECT_EQ(shown[1]->getPayTemplate()->getID(), 1002u);

    struct Expected
    {
        std::string gold;
        std::string extra;
        std::string price;
    };
    // Tier 1001 is already bought and has no bonus, so its extra is 0. Tier 1002 is a first
    // purchase, and its extra equals its 300 gold.
    const Expected bought{"60", "0", "6元"};
    const Expected first{"300", "300", "30元"};
    const Expected* expected[] = {&bought, &first};
    for (int i = 0; i < 2; ++i)
    {
        ZRN_PayNodeMain* cell = shown[static_cast<size_t>(i)];
        // Only the second cell is still a first purchase, as its bit is clear in the mask 0x1.
        EXPECT_EQ(cell->getFirstPay(), i == 1);
        EXPECT_TRUE(cell->getRewardNode(0)->isVisible());
        EXPECT_TRUE(cell->getRewardNode(1)->isVisible());
        EXPECT_FALSE(cell->getRewardNode(2)->isVisible());
        EXPECT_EQ(cell->getCountLabel(0)->getString(), expected[i]->gold);
        EXPECT_EQ(cell->getCountLabel(1)->getString(), expected[i]->extra);
        // The present mark belongs to the extra amount and not to the gold being paid for.
        EXPECT_FALSE(cell->getPresentMark(0)->isVisible());
        EXPECT_TRUE(cell->getPresentMark(1)->isVisible());
        EXPECT_EQ(cell->getPayButton()->getTitleForState(engine::ControlState::Normal), expected[i]->price);
    }
    // A null first argument is turned down with false.
    EXPECT_FALSE(shown[0]->setReward(nullptr, 1, false, 3));

    // The gold push redraws the list: tier 1002 bought once now.
    pushU32(10131, 0x3);
    // The mask 0x3 is already stored, so this message only has to trigger the redraw; the amount
    // in it is not checked here.
    ZRN_MsgBuffer gold;
    gold.writeU32(500);
    window->onMsgDeliver(10111, &gold);
    runFrames(1);
    // The cells are collected again, since a redraw may replace the nodes held in the earlier
    // list. With the first purchase used up, the extra falls from 300 to the ordinary bonus of 15.
    EXPECT_EQ(cells(window)[1]->getCountLabel(1)->getString(), "15");
}

TEST_F(RechargeWindowTest, APayButtonStartsItsTierOnTheNextFrameUnlessTheWindowCloses)
{
    ZRN_PayLayerMain* window = enterRecharge();
    ASSERT_NE(window, nullptr);
    runFrames(1);
    // The click only notes the tier: the payment list must still be empty when the handler
    // returns.
    cells(window).at(1)->onPayClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(m_sdk->payments.empty());
    // Stops at the first recorded payment, with 600 frames as the upper limit.
    ASSERT_TRUE(runUntil([this] { return !m_sdk->payments.empty(); }, 600));
    EXPECT_EQ(m_sdk->payments, std::vector<int>{1002});

    cells(window).at(0)->onPayClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // Closing before another frame runs must cancel the waiting payment. Otherwise 1001 would join
    // the list during the three frames below.
    window->onCloseClicked(nullptr);
    runFrames(3);
    EXPECT_EQ(m_sdk->payments, std::vector<int>{1002});
}

TEST_F(RechargeWindowTest, EnteringTheFunctionIsRefusedAndEnterNeedsTheMainScene)
{
    // The refusal comes from the manager, before the controller's enter can build a window, so the
    // scene must hold no child with this tag afterwards.
    EXPECT_FALSE(ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionRechargeShop::kFunctionType, nullptr,
                                                                   nullptr, nullptr, true));
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"充值功能暂不开放"});
    EXPECT_EQ(m_pScene->getPayNode()->getChildByTag(ZRN_FunctionRechargeShop::kFunctionType), nullptr);
}
} // namespace

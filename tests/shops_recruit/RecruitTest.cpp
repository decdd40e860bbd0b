#include "PartnerMessages.h"
#include "RecruitMessages.h"
#include "ShopFixture.h"

#include "activities/ZRN_ActivityLayerMainNew.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_LayerRewardTen.h"
#include "shops/ZRN_ShopBoxInfo.h"
#include "shops/ZRN_ToyIconConfigure.h"
#include "shops/ZRN_ToyLayer20Ex.h"
#include "shops/ZRN_ToyLayerMainNew.h"
#include "shops/ZRN_ToyLayerRewardOne.h"
#include "shops/ZRN_ToyLayerRewardTen.h"
#include "shops/ZRN_ToyNodeEntrance.h"
#include "shops/ZRN_ToyNodeMainNew.h"
#include "shops/ZRN_ToyReward10_1.h"
#include "shops/ZRN_ToyRewardShow.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using namespace shoptest;
namespace Recruit = zrntest::RecruitMessages;

constexpr uint32_t kNow = 1000000;

// The shop fixture (the sample account signed in on the stand-in game server, its bag of 3
// tokens and 360 gold) with the partner and icon tables, its partners, and its recruit box
// answered on a clock the test sets.
class RecruitTest : public shoptest::ShopFixture
{
protected:
    // The partner table is loaded before the partner list is delivered. A failed ASSERT ends
    // SetUp, and the framework then skips the test body.
    void SetUp() override
    {
        ShopFixture::SetUp();
        ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
        ASSERT_TRUE(ZRN_ToyIconConfigure::getInstance()->load());
        // The server's function holds its own share of the clock instead of a pointer into the
        // fixture.
        auto clock = m_clock;
        Recruit::answerRecruit(m_server, roster, {}, [clock] { return clock->load(); });
        deliver(ZRN_PartnerDataCenter::getInstance(), zrntest::PartnerMessages::partnerList(roster->player));
    }
    // The singletons added by this fixture go first and the shop's own afterwards, so the next
    // test loads its tables and partners anew.
    void destroyExtraSingletons() override
    {
        ZRN_PartnerDataCenter::destroyInstance();
        ZRN_PartnerTemplateData::destroyInstance();
        ZRN_ToyIconConfigure::destroyInstance();
        ShopFixture::destroyExtraSingletons();
    }

    static ZRN_FunctionToy* toy()
    {
        return dynamic_cast<ZRN_FunctionToy*>(
            ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionToy::kFunctionType));
    }
    // Server time as the client knows it. Free times sent to the client are built from this and
    // not from kNow.
    static uint32_t now() { return ZRN_ClientSocket::getInstance()->getServerTime(); }

    // The box and the token as the loading burst brings them, and the free draws.
    static void loadBox(uint32_t nextFree, uint8_t left, uint8_t perDay)
    {
        // nextFree is an absolute server time, and 0 means the single draw is free now. left and
        // perDay are the free token draws remaining and the daily number.
        deliver(toy(), Recruit::boxInfo());
        deliver(toy(), Recruit::tokenPush());
        deliver(toy(), BodyWriter().u32(nextFree).u8(left).u8(perDay).frame(Recruit::kFreeTimeReply));
    }

    // The recruit window entered from the home screen.
    ZRN_ToyLayerMainNew* openRecruit()
    {
        // Home comes first because the recruit window is looked up as a child of the current
        // function window.
        if (!enterHome())
            return nullptr;
        if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionToy::kFunctionType, nullptr, nullptr,
                                                               nullptr, true))
            return nullptr;
        return childOf<ZRN_ToyLayerMainNew>(m_pScene->getCurrentFunctionWindow());
    }

    // The result window on the detail layer, or null.
    template <class T> T* result() const { return childOf<T>(detailLayer(m_pScene)); }

    static ZRN_ToyNodeMainNew* cellOf(ZRN_ToyLayerMainNew* window, int type)
    {
        for (ZRN_ToyNodeMainNew* cell : window->getCells())
            if (cell->getShowType() == type)
                return cell;
        // Null means the window has no box of this type, which depends on level and open events.
        return nullptr;
    }
    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
    // Reads the node's own flag; a hidden parent does not count. A null node counts as not shown.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }

    // Presses "确定" (the right button) or "取消" (the left) of the topmost box; false without one.
    static bool pressBox(bool confirm)
    {
        ZRN_LayerDialogMessage* box = nullptr;
        for (engine::Node* child : scene()->getChildren())
            if (auto* found = dynamic_cast<ZRN_LayerDialogMessage*>(child))
                box = found;
        if (!box)
            return false;
        // The handler names run against their effect here: onBackClicked belongs to the confirming
        // button and onConfirmClicked to the cancelling one.
        if (confirm)
            box->onBackClicked(nullptr, engine::ControlEvent::TouchUpInside);
        else
            box->onConfirmClicked(nullptr, engine::ControlEvent::TouchUpInside);
        return true;
    }
    static bool confirm() { return pressBox(true); }
    static bool cancel() { return pressBox(false); }

    // A draw reply of partners of these types.
    static GameFrame drawReply(const std::vector<uint16_t>& types)
    {
        BodyWriter body;
        // The body is a success byte and a u16 count, then five bytes per partner: ten partners
        // make 3 + 10 * 5 = 53 bytes.
        body.u8(1).u16(static_cast<uint16_t>(types.size()));
        for (uint16_t type : types)
            body.u8(2).u16(type).u16(1);
        return body.frame(Recruit::kDrawReply);
    }

    // Runs frames until the reveal rests: no card is flipping.
    void settle() { runFrames(120); }

    // Atomic because the server's answers may read it while the test changes it.
    std::shared_ptr<std::atomic<uint32_t>> m_clock = std::make_shared<std::atomic<uint32_t>>(kNow);
};

// ---------------------------------------------------------------- controller and protocol

TEST_F(RecruitTest, BoxListKeepsTheFirstBoxAndAnEmptyListLeavesTheRecord)
{
    ZRN_FunctionToy* controller = toy();
    ASSERT_NE(controller, nullptr);
    // The record exists before any box arrives, with its price at 0, so callers need no null
    // check.
    EXPECT_EQ(controller->getShopBoxInfo()->getCost1(), 0);
    // Three boxes: only the first is kept.
    BodyWriter three;
    three.u16(3);
    // Each box holds a u16 id, three u32 prices, an open flag, three discounts and an end time.
    // The first has prices 25, 225 and 450; a price of 77 or 99 would show that a later box had
    // replaced it.
    for (uint32_t cost : {25u, 77u, 99u})
        three.u16(24001).u32(cost).u32(cost * 9).u32(cost * 18).u8(1).u32(80).u32(90).u32(95).u32(5000);
    deliver(controller, three.frame(Recruit::kBoxInfoReply));
    // This pointer is used again after the later messages, so the record has to be updated in
    // place and not replaced.
    const ZRN_ShopBoxInfo* box = controller->getShopBoxInfo();
    EXPECT_EQ(box->getID(), 24001u);
    EXPECT_EQ(box->getCost1(), 25);
    EXPECT_EQ(box->getCost10(), 225);
    EXPECT_EQ(box->getCost20(), 450);
    EXPECT_TRUE(box->getisOpenActivity());
    EXPECT_EQ(box->getDiscount(), 80);
    EXPECT_EQ(box->getDisCount10(), 90);
    EXPECT_EQ(box->getDisCount20(), 95);
    EXPECT_EQ(box->getEndtime(), 5000);
    deliver(controller, BodyWriter().u16(0).frame(Recruit::kBoxInfoReply));
    EXPECT_EQ(controller->getShopBoxInfo()->getCost1(), 25);
    // A box cut short changes nothing.
    deliver(controller, BodyWriter().u16(1).u16(24001).u32(1).frame(Recruit::kBoxInfoReply));
    EXPECT_EQ(controller->getShopBoxInfo()->getCost1(), 25);

    // The first number is the calls still needed, the third the token item and the fourth the
    // tokens per draw.
    deliver(controller, BodyWriter().u32(7).u32(0).u32(1001).u32(2).u32(0).u32(0).frame(Recruit::kTokenPush));
    EXPECT_EQ(box->getNeedCallTimes(), 7);
    EXPECT_EQ(box->getItemID(), 1001);
    EXPECT_EQ(box->getItemCount(), 2);
    // The sample bag holds three tokens.
    EXPECT_EQ(controller->getCostItem(), 3u);
}

TEST_F(RecruitTest, OnlyASuccessfulTokenDrawCountsAFreeTokenDrawDown)
{
    ZRN_FunctionToy* controller = toy();
    // Before 12014 the single draw is free.
    EXPECT_TRUE(controller->hasFreetime());
    // The free single draw lies 100 seconds ahead and two of three free token draws are left.
    loadBox(now() + 100, 2, 3);
    EXPECT_FALSE(controller->hasFreetime());
    EXPECT_EQ(controller->getItemFreeCurTime(), 2);
    EXPECT_EQ(controller->getItemFreeMaxTime(), 3);
    const struct
    {
        int8_t kind;
        uint8_t code;
        int8_t leftAfter;
    } cases[] = {
        {ZRN_FunctionToy::kDrawSingle, 1, 2}, {ZRN_FunctionToy::kDrawTen, 1, 2},   {ZRN_FunctionToy::kDrawTwenty, 1, 2},
        {ZRN_FunctionToy::kDrawToken, 3, 2},  {ZRN_FunctionToy::kDrawToken, 1, 1}, {ZRN_FunctionToy::kDrawToken, 1, 0},
        {ZRN_FunctionToy::kDrawToken, 1, 0},
    };
    for (const auto& c : cases)
    {
        // The reply does not name the kind of draw, so the controller has to remember it from the
        // request sent last.
        controller->SendBoxShop(c.kind);
        deliver(controller, BodyWriter().u8(c.code).u16(0).frame(Recruit::kDrawReply));
        EXPECT_EQ(controller->getItemFreeCurTime(), c.leftAfter) << "kind " << int(c.kind) << " code " << int(c.code);
    }
}

TEST_F(RecruitTest, TheDrawRequestCarriesTheBoxIdAndTheKind)
{
    toy()->SendBoxShop(ZRN_FunctionToy::kDrawTwenty);
    // The request reaches the server on its own time, hence a wait with a limit instead of a
    // direct look.
    const std::optional<GameFrame> request = m_server.waitForFrame(Recruit::kDraw, 3000ms);
    ASSERT_TRUE(request.has_value());
    // The id travels as a u32 here although box replies carry a u16: 0x5dc1 is 24001, followed by
    // kind 3. No box reply was delivered in this test, so the id does not depend on one.
    EXPECT_EQ(request->body, (zrntest::Bytes{0x00, 0x00, 0x5d, 0xc1, 0x03}));
    EXPECT_EQ(toy()->getLastDrawKind(), ZRN_FunctionToy::kDrawTwenty);
}

// ---------------------------------------------------------------- icon table and box cells

TEST_F(RecruitTest, IconTableGivesKindZeroToAnIconWithoutTypeAndKeepsTheFirstOfAKind)
{
    // The true flag puts the fixture folder ahead of the resources. SetUp has already loaded the
    // shipped table, so it is loaded again below.
    engine::FileUtils::getInstance()->addSearchPath(ZRN_TESTS_DIR "/shops_recruit/fixtures/", true);
    ZRN_ToyIconConfigure* icons = ZRN_ToyIconConfigure::getInstance();
    ASSERT_TRUE(icons->load());
    // Two entries remain, so the reload replaced the shipped icons instead of adding to them.
    EXPECT_EQ(icons->size(), 2u);
    EXPECT_EQ(icons->getIconByTpye(0), "partner_paper.png");
    EXPECT_EQ(icons->getIconByTpye(3), "partner_row.png");
    // An unknown kind gives an empty name, not another kind's icon.
    EXPECT_EQ(icons->getIconByTpye(4), "");
}

// The badge is the discount divided by ten without rounding: 95 and 99 both give 9, and 1 gives 0.
// Values of 0 or less and of 100 or more give no text.
TEST_F(RecruitTest, DiscountBadgeShowsTenthsOnlyFromOneToNinetyNine)
{
    const struct
    {
        int32_t discount;
        const char* text;
    } cases[] = {{0, ""}, {-5, ""}, {1, "0"}, {80, "8"}, {95, "9"}, {99, "9"}, {100, ""}, {150, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_ToyNodeMainNew::discountText(c.discount), c.text) << c.discount;

    BodyWriter box;
    // Discounts of 100, 95 and 0 for one, ten and twenty draws: the single box gets no badge and
    // the ten box a 9.
    box.u16(1).u16(24001).u32(30).u32(280).u32(520).u8(1).u32(100).u32(95).u32(0).u32(0);
    deliver(toy(), box.frame(Recruit::kBoxInfoReply));
    ZRN_ToyNodeMainNew* single = ZRN_ToyNodeMainNew::create();
    ZRN_ToyNodeMainNew* ten = ZRN_ToyNodeMainNew::create();
    // Cells fill themselves from the controller's box when the type is set, so the box message has
    // to come first.
    single->setShowType(kToyShowSingle);
    ten->setShowType(kToyShowTen);
    EXPECT_FALSE(shown(single->getNodeDisCount()));
    EXPECT_TRUE(shown(ten->getNodeDisCount()));
    EXPECT_EQ(text(ten->getLabelDisCount()), "9");
    // The price beside the badge stays at the full 280.
    EXPECT_EQ(text(ten->getLabelCount1()), "280");
}

TEST_F(RecruitTest, EachBoxShowsItsPriceAndTheSingleBoxCountsDownToItsFreeDraw)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the single box shows as 01:02:05.
    loadBox(now() + 3725, 2, 3);
    // No tokens owned.
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList({}));
    const struct
    {
        int type;
        const char* price;
        const char* free;
        // Whether the price is shown with the token icon; the other boxes show the second icon
        // instead.
        bool token;
        bool mark;
        // Whether the owned count is shown, which replaces the free text once no free token draw
        // is left.
        bool noFreeLeft;
    } cases[] = {
        {kToyShowToken, "1", "免费2/3次", true, true, false},
        {kToyShowSingle, "30", "01:02:05 后免费", false, false, false},
        {kToyShowTen, "280", "", false, false, false},
        {kToyShowTwenty, "520", "", false, false, false},
    };
    for (const auto& c : cases)
    {
        ZRN_ToyNodeMainNew* cell = ZRN_ToyNodeMainNew::create();
        ASSERT_NE(cell, nullptr);
        cell->setShowType(c.type);
        EXPECT_EQ(text(cell->getLabelCount1()), c.price) << c.type;
        EXPECT_EQ(text(cell->getLabelItemFree()), c.free) << c.type;
        EXPECT_TRUE(shown(cell->getNodeCost())) << c.type;
        EXPECT_EQ(shown(cell->getCostItem1()), c.token) << c.type;
        EXPECT_EQ(shown(cell->getCostItem2()), !c.token) << c.type;
        EXPECT_EQ(shown(cell->getNodeFlag1()), c.mark) << c.type;
        EXPECT_EQ(shown(cell->getNodeItemHave()), c.noFreeLeft) << c.type;
    }

    // Three seconds to the free draw; the window redraws its boxes every second.
    deliver(toy(), BodyWriter().u32(now() + 3).u8(2).u8(3).frame(Recruit::kFreeTimeReply));
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    ZRN_ToyNodeMainNew* single = cellOf(window, kToyShowSingle);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(text(single->getLabelItemFree()), "00:00:03 后免费");
    EXPECT_FALSE(shown(single->getNodeFlag1()));
    // Frames of one second each. The first wait catches any change of the text, to check that the
    // mark stays off during the countdown; the second runs on to the free draw.
    ASSERT_TRUE(runUntil([&] { return text(single->getLabelItemFree()) != "00:00:03 后免费"; }, 3, 1.f));
    EXPECT_FALSE(shown(single->getNodeFlag1()));
    ASSERT_TRUE(runUntil([&] { return text(single->getLabelItemFree()) == "免费1次"; }, 6, 1.f));
    EXPECT_TRUE(shown(single->getNodeFlag1()));
}

TEST_F(RecruitTest, TokenBoxWithoutTokensOrFreeDrawsShowsNoMarkAndItsOwnedCount)
{
    // A next free time of 0 makes the single draw free, which must not put a mark on the token
    // box.
    loadBox(0, 0, 3);
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList({}));
    ZRN_ToyNodeMainNew* cell = ZRN_ToyNodeMainNew::create();
    cell->setShowType(kToyShowToken);
    EXPECT_TRUE(shown(cell->getNodeItemHave()));
    EXPECT_EQ(text(cell->getLabelItemFree()), "");
    // The owned count is written even when it is 0.
    EXPECT_EQ(text(cell->getLabelHave1()), "0");
    EXPECT_FALSE(shown(cell->getNodeFlag1()));
}

// ---------------------------------------------------------------- recruit window

TEST_F(RecruitTest, LevelFiveSeesThreeBoxesAndLevelSixWithBothEventsOpenFive)
{
    loadBox(0, 0, 0);
    // Both events are open from the start, so at level 5 it is the level that keeps their boxes
    // out.
    pushRoleLevel(5);
    auto* event = dynamic_cast<ZRN_FunctionQixia*>(ZRN_FunctionManager::getInstance()->getFunctionByType(314));
    ASSERT_NE(event, nullptr);
    event->setStatusQXLX(true);
    event->setStatusQXJF(true);
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCells().size(), 3u);
    EXPECT_EQ(window->getCells().at(0)->getShowType(), kToyShowToken);
    EXPECT_EQ(window->getCells().at(2)->getShowType(), kToyShowTen);
    // Top-down: the first box highest.
    EXPECT_GT(window->getCells().at(0)->getPositionY(), window->getCells().at(2)->getPositionY());
    // The first window is closed so that the second is built anew for level 6.
    window->popWindow();

    pushRoleLevel(6);
    window = openRecruit();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCells().size(), 5u);
    // The two event boxes come before the three ordinary ones.
    EXPECT_EQ(window->getCells().at(0)->getShowType(), kToyShowQixiaLimited);
    EXPECT_EQ(window->getCells().at(1)->getShowType(), kToyShowQixiaPoints);
    // Changing the event's data does not redraw the window; onResetWnd() does, and the first event
    // box then gets its text and mark.
    event->getInfoQXLX()->setFreeTime(2);
    window->onResetWnd();
    EXPECT_EQ(text(window->getCells().at(0)->getLabelQixiaFree()), "免费2次");
    EXPECT_TRUE(shown(window->getCells().at(0)->getNodeFlag1()));
    EXPECT_FALSE(shown(window->getCells().at(1)->getNodeFlag1()));
}

TEST_F(RecruitTest, AnEventBoxEntersTheActivityCentreOnlyWhileItsEventIsOpen)
{
    loadBox(0, 0, 0);
    pushRoleLevel(6);
    auto* event = dynamic_cast<ZRN_FunctionQixia*>(ZRN_FunctionManager::getInstance()->getFunctionByType(314));
    ASSERT_NE(event, nullptr);
    event->setStatusQXLX(true);
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCells().at(0)->getShowType(), kToyShowQixiaLimited);
    // Closed since the list was built: nothing happens.
    event->setStatusQXLX(false);
    const size_t before = PopUps::floatingMessages().size();
    window->getCells().at(0)->onToyClicked1(nullptr);
    // A click on a closed event is silent, with no floating message to explain it.
    EXPECT_EQ(PopUps::floatingMessages().size(), before);
    // Open: the activity centre takes the place of the function window.
    event->setStatusQXLX(true);
    window->getCells().at(0)->onToyClicked1(nullptr);
    // The change of function window is given two frames before the current one is read.
    runFrames(2);
    EXPECT_EQ(PopUps::floatingMessages().size(), before);
    EXPECT_NE(dynamic_cast<ZRN_ActivityLayerMainNew*>(m_pScene->getCurrentFunctionWindow()), nullptr);
}

TEST_F(RecruitTest, DrawKindsAskWithTheUndiscountedPriceAndPayOnTheServer)
{
    // A running discount: the dialogs still quote the prices of the box.
    BodyWriter box;
    // A discount of 80 on all three draws; ten at 280 would be 224 if it were applied.
    box.u16(1).u16(24001).u32(30).u32(280).u32(520).u8(1).u32(80).u32(80).u32(80).u32(0);
    deliver(toy(), box.frame(Recruit::kBoxInfoReply));
    deliver(toy(), Recruit::tokenPush());
    deliver(toy(), BodyWriter().u32(now() + 500).u8(0).u8(2).frame(Recruit::kFreeTimeReply));
    // The same gold is set on the server's player and delivered to the client, since the client
    // checks before asking and the server charges.
    roster->player.gold = 2000;
    roster->player.goldBonus = 0;
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(roster->player));
    // The server's single draw is not free either.
    roster->mutex.lock();
    roster->mutex.unlock();
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    const struct
    {
        int type;
        const char* ask;
        // Partners the server must add for this kind of draw.
        size_t cards;
    } cases[] = {
        {kToyShowTen, "是否花费280元宝招募10次,招募10次必出一个橙色伙伴", 10},
        {kToyShowTwenty, "是否花费520元宝招募20次,招募20次必出一个橙色伙伴", 20},
    };
    for (const auto& c : cases)
    {
        // Taken anew in each round, because the second draw starts from the partners the first one
        // added.
        const size_t before = roster->player.partners.size();
        window->onExcuteClicked(c.type);
        const std::vector<PopUps::Box> boxes = PopUps::messageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, "提示");
        EXPECT_EQ(boxes.back().text, c.ask);
        // The loading sign, and with it the request, comes after the confirmation and not with the
        // question.
        ASSERT_TRUE(confirm());
        EXPECT_TRUE(PopUps::hasLoading());
        ASSERT_TRUE(waitUntil([&] { return !PopUps::hasLoading(); }));
        // Held just to the end of this round, so the server can take the mutex for the next draw.
        std::lock_guard<std::mutex> lock(roster->mutex);
        EXPECT_EQ(roster->player.partners.size(), before + c.cards);
    }
    std::lock_guard<std::mutex> lock(roster->mutex);
    // 2000 - 280 - 520 = 1200, the full prices in spite of the discount.
    EXPECT_EQ(roster->player.gold, 2000u - 280u - 520u);
}

TEST_F(RecruitTest, AFreeSingleDrawSendsAtOnceAndAPaidOneAsksFirst)
{
    // A free time of 0 has already passed, so the first single draw is free.
    loadBox(0, 0, 2);
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    window->onExcuteClicked(kToyShowSingle);
    // A free draw needs no confirmation, so no box may appear.
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    ASSERT_TRUE(waitUntil([&] { return result<ZRN_ToyLayerRewardOne>() != nullptr; }));
    // The result offers another draw at the full 30, although this one cost nothing.
    EXPECT_EQ(text(result<ZRN_ToyLayerRewardOne>()->getLabelDesc()), "30元宝\n再抽一次");
    {
        // The lock has its own block and ends before the wait below, so that the server is not
        // held up while the test waits for it.
        std::lock_guard<std::mutex> lock(roster->mutex);
        EXPECT_EQ(roster->player.partners.size(), SamplePlayer::first().partners.size() + 1);
        EXPECT_EQ(roster->player.gold, SamplePlayer::first().gold);
    }
    // The reply of 12014 moved the free draw on: now it costs and asks.
    ASSERT_TRUE(waitUntil([&] { return !toy()->hasFreetime(); }));
    window->onExcuteClicked(kToyShowSingle);
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    EXPECT_EQ(PopUps::messageBoxes().back().text, "确定花费30元宝招募一次?");
}

TEST_F(RecruitTest, TokenBoxWithoutTokenAndFreeDrawSaysSoAndSendsNothing)
{
    // No free token draws are left, and the empty bag below takes away the other way to pay.
    loadBox(0, 0, 2);
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList({}));
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    window->onExcuteClicked(kToyShowToken);
    EXPECT_FALSE(PopUps::hasLoading());
    const std::vector<std::string> messages = PopUps::floatingMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), ZRN_ToyLayerMainNew::kNoToken);
    // Showing that nothing was sent takes a wait: 200 ms without a draw request.
    EXPECT_FALSE(m_server.waitForFrame(Recruit::kDraw, 200ms).has_value());
}

TEST_F(RecruitTest, OnceMoreOfATenDrawAsksAgainAndConfirmingClosesTheOldResultFirst)
{
    // The free time lies far ahead, and both sides are given 2000 gold, enough for the two draws
    // at 280.
    loadBox(now() + 5000, 0, 2);
    roster->player.gold = 2000;
    roster->player.goldBonus = 0;
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(roster->player));
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    window->onExcuteClicked(kToyShowTen);
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(waitUntil([&] { return result<ZRN_ToyLayerRewardTen>() != nullptr; }));
    // Keeps the first window alive after it closes. Its memory is then not reused, so the
    // comparison of addresses below really tells the new window from the old.
    engine::RefPtr<ZRN_ToyLayerRewardTen> first(result<ZRN_ToyLayerRewardTen>());
    EXPECT_EQ(text(first->getLabelDesc()), "280元宝\n再抽十次");

    // Cancelling keeps it open.
    first->onTenTimesOnceMoreClicked(nullptr);
    ASSERT_FALSE(PopUps::messageBoxes().empty());
    ASSERT_TRUE(cancel());
    EXPECT_NE(first->getParent(), nullptr);
    // A cancelled question must not leave a window marked for closing, or the next draw could
    // close the wrong one.
    EXPECT_EQ(window->getPendingResult(), nullptr);

    first->onTenTimesOnceMoreClicked(nullptr);
    ASSERT_TRUE(confirm());
    // The old result is gone as soon as the question is confirmed, before the server has answered.
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_TRUE(waitUntil([&] {
        ZRN_ToyLayerRewardTen* shown = result<ZRN_ToyLayerRewardTen>();
        return shown && shown != first.get();
    }));
    std::lock_guard<std::mutex> lock(roster->mutex);
    // Two draws were paid, 2000 - 560 = 1440, so the cancelled question cost nothing.
    EXPECT_EQ(roster->player.gold, 2000u - 2 * 280u);
}

TEST_F(RecruitTest, TheResultWindowFollowsTheNumberOfPartnersSoNoneGoesUnshown)
{
    loadBox(0, 0, 2);
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    // One partner opens the single window, 2 to 10 the ten window and 11 to 20 the twenty window.
    // The counts sit on both sides of each border.
    const struct
    {
        size_t count;
        const char* kind;
        size_t revealed;
    } cases[] = {{1, "one", 1}, {2, "ten", 2}, {9, "ten", 9}, {10, "ten", 10}, {11, "twenty", 11}, {20, "twenty", 20}};
    for (const auto& c : cases)
    {
        // Three-star partners only: nothing stops the reveal.
        deliver(window, drawReply(std::vector<uint16_t>(c.count, 1007)));
        ZRN_ResWindow* shownResult = nullptr;
        size_t revealed = 0;
        if (auto* one = result<ZRN_ToyLayerRewardOne>())
        {
            shownResult = one;
            EXPECT_STREQ(c.kind, "one");
            // The single window has no index, so its cards are counted in their holder.
            revealed = one->getCardHolder()->getChildren().size();
        }
        else if (auto* twenty = result<ZRN_ToyLayer20Ex>())
        {
            shownResult = twenty;
            EXPECT_STREQ(c.kind, "twenty");
            // The touch turns the remaining cards at once, so the index equals the number of
            // partners received.
            tap(engine::Vec2(320, 600));
            revealed = twenty->getIndex();
        }
        else if (auto* ten = result<ZRN_ToyLayerRewardTen>())
        {
            shownResult = ten;
            EXPECT_STREQ(c.kind, "ten");
            tap(engine::Vec2(320, 600));
            revealed = ten->getIndex();
        }
        ASSERT_NE(shownResult, nullptr) << c.count;
        EXPECT_EQ(revealed, c.revealed) << c.count;
        // Closed before the next count, or the search would find this window again.
        shownResult->popWindow();
    }
    // Three partners open a window too; a reply without partners opens none but redraws.
    deliver(window, drawReply({1002, 1003, 1004}));
    ASSERT_NE(result<ZRN_ToyLayerRewardTen>(), nullptr);
    result<ZRN_ToyLayerRewardTen>()->popWindow();
    deliver(window, drawReply({}));
    // The three result windows are of this base type, so one search covers them.
    EXPECT_EQ(result<ZRN_ResWindow>(), nullptr);
}

TEST_F(RecruitTest, ReplyCodesShowTheirTextAndCodesWithoutOneShowNothing)
{
    loadBox(0, 0, 0);
    ZRN_ToyLayerMainNew* window = openRecruit();
    ASSERT_NE(window, nullptr);
    const struct
    {
        uint8_t code;
        const char* text;
    } cases[] = {{2, "元宝不足"}, {3, "招募令不足"}, {4, "失败, 未知原因"}, {0, nullptr}, {5, nullptr}, {9, nullptr}, {10, nullptr}, {200, nullptr}};
    for (const auto& c : cases)
    {
        // Older messages remain in the list, so a new one is recognised by the growth of the
        // count.
        const size_t before = PopUps::floatingMessages().size();
        deliver(window, BodyWriter().u8(c.code).frame(Recruit::kDrawReply));
        const std::vector<std::string> messages = PopUps::floatingMessages();
        if (c.text)
        {
            ASSERT_EQ(messages.size(), before + 1) << int(c.code);
            EXPECT_EQ(messages.back(), c.text);
        }
        else
        {
            EXPECT_EQ(messages.size(), before) << int(c.code);
        }
        EXPECT_EQ(result<ZRN_ResWindow>(), nullptr);
    }
}

// ---------------------------------------------------------------- reveal

TEST_F(RecruitTest, TenCardsRevealOneAfterAnotherAndATouchFlipsTheRest)
{
    engine::RefPtr<ZRN_ToyLayerRewardTen> window(ZRN_ToyLayerRewardTen::create());
    ASSERT_NE(window, nullptr);
    // The window has to be on the detail layer to receive frames and touches.
    pushDetailWindow(window.get());
    engine::RefVector<ZRN_RewardData> rewards;
    for (int i = 0; i < 10; ++i)
        rewards.pushBack(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1008, 1));
    // Setting the rewards starts the reveal at once: the index is 1 before a frame has run, and
    // the buttons stay hidden until the end.
    window->setRewards(rewards);
    EXPECT_EQ(window->getIndex(), 1u);
    EXPECT_FALSE(shown(window->getNodeOperator()));
    // Stops part way, at the third card, to show that cards come one by one without a touch.
    ASSERT_TRUE(runUntil([&] { return window->getIndex() == 3; }, 200));
    EXPECT_TRUE(window->getCard(0)->isFlipped());
    // One touch finishes the other seven cards and brings up the buttons.
    tap(engine::Vec2(320, 600));
    EXPECT_EQ(window->getIndex(), 10u);
    EXPECT_TRUE(shown(window->getNodeOperator()));
    EXPECT_NE(window->getCard(9), nullptr);
}

TEST_F(RecruitTest, AFiveStarCardStopsTheRevealUntilItsShowcaseIsTouchedAway)
{
    engine::RefPtr<ZRN_ToyLayerRewardTen> window(ZRN_ToyLayerRewardTen::create());
    pushDetailWindow(window.get());
    engine::RefVector<ZRN_RewardData> rewards;
    // The rare partner is second of four, so there is a card before it and two that must wait.
    for (uint16_t type : {1008, 1001, 1008, 1008})
        rewards.pushBack(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, type, 1));
    window->setRewards(rewards);
    ASSERT_TRUE(runUntil([&] { return window->getIndex() == 2; }, 200));
    ZRN_ToyReward10_1* rare = window->getCard(1);
    ASSERT_NE(rare, nullptr);
    // The tag marks a card that has been dealt but not yet turned; its front stays hidden until
    // the showcase has gone.
    EXPECT_EQ(rare->getTag(), ZRN_ToyLayerRewardTen::kFaceDownTag);
    EXPECT_FALSE(shown(rare->getRewardCard()));
    // getSkip() tells whether a touch may finish the reveal; it is off while the rare card is
    // staged.
    EXPECT_FALSE(window->getSkip());
    // Touches reveal nothing while it is staged.
    tap(engine::Vec2(320, 600));
    EXPECT_EQ(window->getIndex(), 2u);
    // Long enough for the showcase to appear, while the index stays at 2 because time does not
    // restart the reveal either.
    runFrames(240);
    EXPECT_EQ(window->getIndex(), 2u);
    ZRN_ToyRewardShow* show = childOf<ZRN_ToyRewardShow>(window.get());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(text(show->getLabelName()), ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1001)->getPartnerName(1));
    // One of the three labels is shown according to the partner; the single window test sees
    // another one for partner 1011.
    EXPECT_TRUE(shown(show->getLabelChengSe()));
    EXPECT_FALSE(shown(show->getLabelZise()));
    EXPECT_FALSE(shown(show->getLabelRed()));
    // The showcase takes the touch; the window below stays as it is.
    tap(engine::Vec2(320, 600));
    EXPECT_EQ(window->getIndex(), 2u);
    ASSERT_TRUE(runUntil([&] { return childOf<ZRN_ToyRewardShow>(window.get()) == nullptr; }, 10));
    // With the showcase gone the card is turned and touches work again. The last two cards then
    // follow by themselves, up to index 4.
    EXPECT_TRUE(shown(rare->getRewardCard()));
    EXPECT_TRUE(window->getSkip());
    ASSERT_TRUE(runUntil([&] { return shown(window->getNodeOperator()); }, 300));
    EXPECT_EQ(window->getIndex(), 4u);
}

TEST_F(RecruitTest, ATwentyWindowGivenTenRevealsTenAndATenWindowNeverMore)
{
    engine::RefVector<ZRN_RewardData> ten;
    engine::RefVector<ZRN_RewardData> fifteen;
    for (int i = 0; i < 15; ++i)
        (i < 10 ? ten : fifteen).pushBack(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1007, 1));
    for (int i = 0; i < 10; ++i)
        fifteen.pushBack(ten.at(i));
    engine::RefPtr<ZRN_ToyLayer20Ex> twenty(ZRN_ToyLayer20Ex::create());
    engine::RefPtr<ZRN_ToyLayerRewardTen> small(ZRN_ToyLayerRewardTen::create());
    pushDetailWindow(twenty.get());
    twenty->setRewards(ten);
    tap(engine::Vec2(320, 600));
    // The reveal ends at the ten rewards it was given, although the window has room for 20.
    EXPECT_EQ(twenty->getIndex(), 10u);
    EXPECT_EQ(twenty->getLimit(), 20);
    // Closed first, so that the next touch reaches the ten window.
    twenty->popWindow();
    pushDetailWindow(small.get());
    small->setRewards(fifteen);
    tap(engine::Vec2(320, 600));
    // Of 15 rewards the ten window takes 10, and no eleventh card is created.
    EXPECT_EQ(small->getIndex(), 10u);
    EXPECT_EQ(small->getCard(10), nullptr);
}

TEST_F(RecruitTest, OneCardWindowStagesARareCardAndCallsCloseBeforeItLeaves)
{
    engine::RefPtr<ZRN_ToyLayerRewardOne> window(ZRN_ToyLayerRewardOne::create());
    pushDetailWindow(window.get());
    // A token draw makes the window show the token part of its buttons instead of the gold part.
    window->setGetType(ZRN_FunctionToy::kDrawToken);
    EXPECT_TRUE(shown(window->getNodeItem()));
    EXPECT_FALSE(shown(window->getNodeGold()));
    window->setRewardData(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, 1011, 1));
    // The buttons stay hidden through the flip and the showcase, so the window cannot be closed
    // over a rare card.
    EXPECT_FALSE(shown(window->getNodeOperator()));
    ASSERT_TRUE(runUntil([&] { return childOf<ZRN_ToyRewardShow>(window.get()) != nullptr; }, 300));
    ZRN_ToyRewardShow* show = childOf<ZRN_ToyRewardShow>(window.get());
    EXPECT_TRUE(shown(show->getLabelRed()));
    EXPECT_FALSE(shown(show->getLabelChengSe()));
    tap(engine::Vec2(320, 600));
    ASSERT_TRUE(runUntil([&] { return shown(window->getNodeOperator()); }, 10));

    bool closed = false;
    bool parentWhenClosed = false;
    window->setCloseCallback([&](ZRN_ResWindow* w) {
        // The callback is given null on a plain close, and it records whether the window is still
        // attached at that moment.
        closed = w == nullptr;
        parentWhenClosed = window->getParent() != nullptr;
    });
    // "关闭" at (460, 155) of the button area at (0, 60).
    tap(engine::Vec2(460, 215));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(parentWhenClosed);
    // The window leaves its parent in a later frame, not inside the touch.
    EXPECT_NE(window->getParent(), nullptr);
    runFrames(2);
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(RecruitTest, ARewardWithoutPartnerStillLetsTheOneCardWindowBeClosed)
{
    engine::RefPtr<ZRN_ToyLayerRewardOne> window(ZRN_ToyLayerRewardOne::create());
    pushDetailWindow(window.get());
    // 1701 names no partner template (it is the partner debris item).
    window->setRewardData(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 1701, 1));
    // There is no card to turn and so no end of a flip to wait for; the buttons have to be there
    // at once.
    EXPECT_TRUE(shown(window->getNodeOperator()));
}

TEST_F(RecruitTest, OlderTenWindowShowsAHolderPerReward)
{
    engine::RefVector<ZRN_RewardData> rewards;
    for (uint16_t type : {1002, 1005, 1007})
        rewards.pushBack(ZRN_RewardData::create(ZRN_RewardData::kKindPartner, type, 1));
    engine::RefPtr<ZRN_LayerRewardTen> window(ZRN_LayerRewardTen::create(rewards));
    ASSERT_NE(window, nullptr);
    // Goes through the fixed number of holders: the first three are shown with one card each, and
    // the rest are hidden and empty.
    for (int i = 0; i < ZRN_LayerRewardTen::kCards; ++i)
    {
        EXPECT_EQ(shown(window->getHolder(i)), i < 3) << i;
        EXPECT_EQ(window->getCard(i)->getChildren().size(), i < 3 ? 1u : 0u) << i;
    }
}

// ---------------------------------------------------------------- home building

TEST_F(RecruitTest, HomeBuildingMarksAFreeSingleAnOwnedTokenOrAFreeTokenDraw)
{
    // The first row has no reason for a mark, and each other row adds a single reason, so each is
    // shown to be enough alone.
    const struct
    {
        uint32_t nextFreeIn;
        uint8_t freeTokens;
        uint16_t tokens;
        bool active;
    } cases[] = {{500, 0, 0, false}, {0, 0, 0, true}, {500, 1, 0, true}, {500, 0, 2, true}};
    for (const auto& c : cases)
    {
        // The bag is built anew for each row and delivered even when empty, which clears the
        // tokens of the row before.
        std::vector<zrntest::SampleItem> bag;
        if (c.tokens)
            bag.push_back({990031, 1001, 1, 0, c.tokens, 0, 0, 0, {}});
        deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(bag));
        // A 0 in the table is passed on as 0, meaning free now; other values become a time that
        // many seconds ahead.
        loadBox(c.nextFreeIn ? now() + c.nextFreeIn : 0, c.freeTokens, 2);
        engine::RefPtr<ZRN_ToyNodeEntrance> entrance(
            dynamic_cast<ZRN_ToyNodeEntrance*>(toy()->createEntrance()));
        ASSERT_NE(entrance, nullptr);
        EXPECT_EQ(entrance->getIsActive(), c.active) << c.nextFreeIn << " " << int(c.freeTokens) << " " << c.tokens;
    }
    // Another controller is refused.
    EXPECT_FALSE(ZRN_ToyNodeEntrance::create(ZRN_FunctionManager::getInstance()->getFunctionByType(202)));

    // On the home screen: a draw reply redraws it.
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList({}));
    // Starts from the state without a mark, so that the later change can only come from the reply.
    loadBox(now() + 500, 0, 2);
    ASSERT_NE(enterHome(), nullptr);
    ZRN_ToyNodeEntrance* building = nullptr;
    // A std::function because the search calls itself: the building sits at some depth below the
    // scene, and the whole tree is walked.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren())
        {
            if (auto* found = dynamic_cast<ZRN_ToyNodeEntrance*>(child))
                building = found;
            find(child);
        }
    };
    find(m_pScene);
    ASSERT_NE(building, nullptr);
    EXPECT_FALSE(building->getIsActive());
    deliver(toy(), BodyWriter().u32(0).u8(0).u8(2).frame(Recruit::kFreeTimeReply));
    // Each delivery reaches one receiver. The controller comes first to take over the new free
    // time, and the building then redraws itself from it.
    deliver(building, BodyWriter().u32(0).u8(0).u8(2).frame(Recruit::kFreeTimeReply));
    EXPECT_TRUE(building->getIsActive());
}

// ---------------------------------------------------------------- stand-in server

TEST_F(RecruitTest, StandInDrawsSeededPartnersWithAnOrangeInEveryTen)
{
    // Two variables with the same start, so neither call can affect the seed of the other.
    uint32_t seedA = 7;
    uint32_t seedB = 7;
    EXPECT_EQ(Recruit::drawTypes(seedA, 10), Recruit::drawTypes(seedB, 10));
    // One seed is carried through the 30 rounds instead of being set again in each.
    uint32_t seed = 12345;
    for (int round = 0; round < 30; ++round)
    {
        const std::vector<uint16_t> ten = Recruit::drawTypes(seed, 10);
        ASSERT_EQ(ten.size(), 10u);
        bool orange = false;
        for (uint16_t type : ten)
        {
            // Each type drawn must exist in the client's table; this also guards the star lookup
            // below.
            ASSERT_NE(ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(type), nullptr) << type;
            // Five stars or more count as orange, and one such partner among the ten is enough.
            orange = orange || ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(type)->getStar() >= 5;
        }
        EXPECT_TRUE(orange) << round;
    }
}

TEST_F(RecruitTest, StandInPaysTokensThenGoldAndGivesFreeTokenDrawsBackEachDay)
{
    // The state works on the same roster, so gold and partners can be read from roster->player
    // after each draw.
    auto state = Recruit::stateOn(roster);
    const auto drawOf = [&](uint8_t kind, uint32_t at) {
        const GameFrame request = BodyWriter().u32(Recruit::kBoxId).u8(kind).frame(Recruit::kDraw);
        const std::vector<GameFrame> frames = Recruit::draw(*state, request, at);
        return frames.back().body.front();
    };
    // 40 gold pays for one single draw at 30 and leaves 10, too little for a second.
    roster->player.gold = 40;
    roster->player.goldBonus = 0;
    // Two free token draws, then the three tokens, then none.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(drawOf(0, kNow), Recruit::kDrawn) << i;
    // The sixth token draw fails: gold is not used in place of a token.
    EXPECT_EQ(drawOf(0, kNow), Recruit::kTokenShort);
    // The free single draw, then 30 gold, then too little gold.
    EXPECT_EQ(drawOf(1, kNow), Recruit::kDrawn);
    // The free draw left the 40 gold untouched.
    EXPECT_EQ(roster->player.gold, 40u);
    EXPECT_EQ(drawOf(1, kNow), Recruit::kDrawn);
    EXPECT_EQ(roster->player.gold, 10u);
    EXPECT_EQ(drawOf(1, kNow), Recruit::kGoldShort);
    EXPECT_EQ(drawOf(2, kNow), Recruit::kGoldShort);
    // A new day gives the free token draws back; the single draw is free again after its period.
    EXPECT_EQ(drawOf(0, kNow + 24 * 3600), Recruit::kDrawn);
    EXPECT_EQ(drawOf(1, kNow + Recruit::kFreeSinglePeriod), Recruit::kDrawn);
    // Nine draws succeeded: five with tokens or free, two singles, then one of each after the time
    // had passed. The refused draws added no partner.
    EXPECT_EQ(roster->player.partners.size(), SamplePlayer::first().partners.size() + 9);
}
} // namespace

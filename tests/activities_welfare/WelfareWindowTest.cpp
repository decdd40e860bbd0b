/*
 * Drives the welfare windows from the bytes of a server reply to what the player sees. Tests push
 * a list of activities into the notice store, open the main window or create a single tab, header
 * or row from a stored record, then read back labels, buttons, layouts and pop-ups. The list has
 * to be in the store first. A frame is handed to one receiver at a time, so a test that wants both
 * the controller and the window to react delivers it twice, controller first.
 */
#include "WelfareFixture.h"

#include "PopUps.h"
#include "activities/ZRN_ActivityLayerDetail.h"
#include "activities/ZRN_ActivityLayerExchange.h"
#include "activities/ZRN_ActivityLayerMain.h"
#include "activities/ZRN_ActivityNodeDesc.h"
#include "activities/ZRN_ActivityNodeDraw.h"
#include "activities/ZRN_ActivityNodeEntrance.h"
#include "activities/ZRN_ActivityNodeExchange.h"
#include "activities/ZRN_FuliNodeEntrance.h"
#include "activities/ZRN_FunctionFestival.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace
{
using namespace welfaretest;
using Ids = std::vector<uint16_t>;

class WelfareWindow : public WelfareFixture
{
protected:
    // Enters through the function manager. A null id leaves the choice of tab to the window,
    // otherwise the tab with that id is opened. The result is null when entry is refused or
    // another kind of window ends up current, so callers assert on it first.
    ZRN_ActivityLayerMain* openWelfare(uint16_t* id = nullptr)
    {
        if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionActivity::kFunctionType, nullptr, id,
                                                               nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_ActivityLayerMain*>(m_pScene->getCurrentFunctionWindow());
    }
    static std::vector<uint16_t> tabIds(const ZRN_ActivityLayerMain* window)
    {
        std::vector<uint16_t> ids;
        for (ZRN_FuliNodeEntrance* tab : window->getTabs())
            ids.push_back(static_cast<uint16_t>(tab->getTag()));
        return ids;
    }
    // Null when the holder has no detail pane, which is how the empty list is recognised. Fetch it
    // again after the tabs are rebuilt, since the pane found before may have been replaced.
    static ZRN_ActivityLayerDetail* pane(const ZRN_ActivityLayerMain* window)
    {
        return findOfType<ZRN_ActivityLayerDetail>(window->getPaneHolder());
    }
    static std::vector<ZRN_ActivityNodeDraw*> rows(ZRN_ActivityLayerDetail* detail)
    {
        std::vector<ZRN_ActivityNodeDraw*> found;
        collect(detail->getTableView(), found);
        return found;
    }
    // Depth-first walk that adds a node before its children and keeps descending below a match. It
    // appends without clearing, so the caller passes an empty vector; a null node adds nothing.
    template <class T>
    static void collect(engine::Node* node, std::vector<T*>& found)
    {
        if (!node)
            return;
        if (auto* row = dynamic_cast<T*>(node))
            found.push_back(row);
        for (engine::Node* child : node->getChildren())
            collect(child, found);
    }
    static void setPurse(uint32_t coins, uint32_t gold)
    {
        deliver(ZRN_RoleData::getInstance(), zrntest::BodyWriter().u32(coins).frame(10109));
        deliver(ZRN_RoleData::getInstance(), zrntest::BodyWriter().u32(gold).frame(10111));
        deliver(ZRN_RoleData::getInstance(), zrntest::BodyWriter().u32(0).frame(10112));
    }
    static void setPoints(uint16_t type, uint32_t points)
    {
        deliver(ZRN_Singleton<ZRN_SystemIntegrate>::getInstance(),
                zrntest::BodyWriter().u16(1).u16(type).u32(points).frame(ZRN_SystemIntegrate::kReply));
    }
    static void tap(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    }
};

TEST_F(WelfareWindow, TabsFollowTheListWithoutTheExchangesOfOtherPanesAndOpenTheFirst)
{
    // Both sources that claim an exchange for another pane are filled before the window opens,
    // because the expected tabs leave those exchanges out from the start.
    deliver(dynamic_cast<ZRN_MsgDeliver*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(320)),
            zrntest::festivalFrame(*schedule));
    // The points draw names its exchange: that one has its own pane too.
    pushQixia(0, 0);
    pushNotice(sample());
    ZRN_ActivityLayerMain* window = openWelfare();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(tabIds(window), (Ids{207, 202, 203, 204, 206, 208, 201, 205, 209}));
    EXPECT_EQ(window->getOpenId(), 207);
    EXPECT_TRUE(window->getTabs().at(0)->isSelected());
    EXPECT_TRUE(window->getTabs().at(0)->isActive()) << "its row can be claimed";
    EXPECT_FALSE(window->getTabs().at(7)->isActive()) << "exchanges have no red dot";
    ZRN_ActivityLayerDetail* detail = pane(window);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(rows(detail).size(), 1u);
    EXPECT_FALSE(window->direct(777)) << "an id not held opens nothing";
    EXPECT_EQ(window->getOpenId(), 207);

    // Entering with an id opens that tab.
    uint16_t id = 206;
    window = openWelfare(&id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getOpenId(), 206);
    EXPECT_EQ(pane(window)->getActivity()->getActivityID(), 206);

    pushNotice({});
    window = openWelfare();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getTabs().empty());
    EXPECT_EQ(pane(window), nullptr) << "no pane without activities";
}

TEST_F(WelfareWindow, ListsThatDropTheOpenActivityLeaveTheWindowLive)
{
    // 202 comes first, so it is the one opened without an id.
    pushNotice(only({202, 206}));
    ZRN_ActivityLayerMain* window = openWelfare();
    ASSERT_NE(window, nullptr);
    ZRN_ActivityLayerDetail* detail = pane(window);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->getHeader()->isScheduled(ZRN_ActivityNodeDesc::kCountdownKey));

    // The notice's list drops 202: the tabs, the pane, its header (counting down every frame)
    // and rows still reach it.
    pushNotice(only({206}));
    EXPECT_EQ(heldWelfareIds(), (Ids{206}));
    // The notice went to the store alone, so the window still has its old tabs and pane. Marking
    // them dirty makes them redraw from the dropped record, and the frames let the countdown and
    // the table use it too.
    detail->dirtyWindow();
    for (ZRN_FuliNodeEntrance* tab : window->getTabs())
        tab->dirtyWindow();
    runFrames(3);
    std::vector<ZRN_ActivityNodeDraw*> shown = rows(detail);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->getDraw()->getActivityID(), 202) << "the row still holds the dropped record";
    EXPECT_EQ(window->getTabs().at(0)->getActivityData()->getActivityName(), "累计充值");
    // Claims and pushes no longer reach it.
    deliver(welfare(), drawReply(1, 202, 1, 1, 0));
    // If the reply were applied to the dropped record, its claimable count would go from 1 to 0
    // and the check below would fail.
    deliver(detail, drawReply(1, 202, 1, 1, 0));
    deliver(detail, zrntest::BodyWriter().u16(202).u32(9).frame(ZRN_FunctionActivity::kRecordUpdate));
    runFrames(2);
    shown = rows(detail);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->getDraw()->getCanDrawTimes(), 1);

    // 11902 rebuilds the tabs and opens the first shown activity.
    pushList(only({206}));
    deliver(window, SampleWelfare(only({206})).list());
    EXPECT_EQ(tabIds(window), (Ids{206}));
    ASSERT_NE(pane(window), nullptr);
    EXPECT_EQ(pane(window)->getActivity()->getActivityID(), 206);
    runFrames(3);
}

// Each holder alone: the tab, the header (counting down every frame) and a row keep what they
// show when a list drops it, and redraw from it afterwards.
TEST_F(WelfareWindow, ATabHeaderOrRowAloneKeepsADroppedRecord)
{
    for (const char* holder : {"tab", "header", "row"})
    {
        // The pass before dropped 202, so both activities are pushed again.
        pushNotice(only({202, 206}));
        // After the second notice the record is read through the node under test and no longer
        // through this pointer, since the store has stopped listing it.
        ZRN_AcitivityData* activity = welfare()->queryActivityByID(202);
        ASSERT_NE(activity, nullptr);
        engine::Node* node = nullptr;
        ZRN_FuliNodeEntrance* tab = nullptr;
        ZRN_ActivityNodeDesc* header = nullptr;
        ZRN_ActivityNodeDraw* row = nullptr;
        // One of the three pointers is set per pass, and the checks further down use them to tell
        // which holder is being tested.
        if (std::string(holder) == "tab")
        {
            tab = ZRN_FuliNodeEntrance::create();
            ASSERT_NE(tab, nullptr);
            tab->setActivityData(activity);
            node = tab;
        }
        else if (std::string(holder) == "header")
            node = header = ZRN_ActivityNodeDesc::create(activity);
        else
            node = row = ZRN_ActivityNodeDraw::create(activity->getDraws().at(0));
        ASSERT_NE(node, nullptr) << holder;
        m_pScene->addChild(node);

        pushNotice(only({206}));
        // Without this the checks below would also pass with 202 still in the store and prove
        // nothing.
        ASSERT_EQ(heldWelfareIds(), (Ids{206})) << holder;
        if (auto* window = dynamic_cast<ZRN_ResWindow*>(node))
            window->dirtyWindow();
        runFrames(2);
        if (tab)
        {
            EXPECT_EQ(tab->getActivityData()->getActivityName(), "累计充值");
            EXPECT_TRUE(tab->isActive()) << "its first row can still be claimed";
        }
        if (header)
        {
            EXPECT_EQ(header->getDetailTotalLabel()->getString(), "125元");
        }
        if (row)
        {
            EXPECT_EQ(row->getCountLabel()->getString(), "1/1");
        }
        node->removeFromParent();
        runFrames(1);
    }
}

TEST_F(WelfareWindow, ClaimsSendTheRowAndShowTheRewardsOrTheRefusal)
{
    pushNotice(only({202}));
    ZRN_ActivityLayerMain* window = openWelfare();
    ASSERT_NE(window, nullptr);
    m_server.setSilent(true);
    std::vector<ZRN_ActivityNodeDraw*> shown = rows(pane(window));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->getCollectButton()->isEnabled());
    EXPECT_FALSE(shown[1]->getCollectButton()->isEnabled()) << "nothing to claim yet";
    EXPECT_EQ(shown[0]->getCountLabel()->getString(), "1/1");
    tap(shown[0]->getCollectButton());
    // The silent server still records what arrives, so the claim can be awaited here while the
    // replies below come from the test.
    ASSERT_TRUE(m_server.waitForFrames(SampleWelfare::kDraw, 1, std::chrono::seconds(15)));

    // Results 2, 7 and 8 each have their own text. A null text means that no message may be added,
    // as for 0 and 9.
    const struct
    {
        uint8_t result;
        const char* text;
    } refused[] = {{2, "金币不足,兑换失败"}, {7, "道具不足,兑换失败"}, {8, "积分不足,兑换失败"}, {0, nullptr}, {9, nullptr}};
    for (const auto& r : refused)
    {
        // Messages pile up across the cases. Comparing the count as well as the last text keeps a
        // message of an earlier case from passing for this one.
        const size_t before = floatingMessages().size();
        deliver(window, drawReply(r.result));
        const std::vector<std::string> messages = floatingMessages();
        if (!r.text)
        {
            EXPECT_EQ(messages.size(), before) << int(r.result);
            continue;
        }
        ASSERT_EQ(messages.size(), before + 1) << int(r.result);
        EXPECT_EQ(messages.back(), r.text);
    }
    EXPECT_EQ(findOfType<ZRN_LayerIconRewardMore>(window), nullptr);
    // Activity 202, row 1, one claim made and 0 left. The second row was not claimable either, so
    // after this reply nothing held can be claimed and activated() turns false.
    deliver(welfare(), drawReply(1, 202, 1, 1, 0));
    deliver(window, drawReply(1, 202, 1, 1, 0));
    ZRN_LayerIconRewardMore* popup = findOfType<ZRN_LayerIconRewardMore>(window);
    ASSERT_NE(popup, nullptr) << "the row's token and hammers";
    EXPECT_FALSE(welfare()->activated());
    runFrames(2);
}

TEST_F(WelfareWindow, RowsTakeTheLayoutOfTheirType)
{
    const struct
    {
        uint8_t type;
        const char* layout;
    } layouts[] = {{0, "res/fuli_node_des.ccbi"},           {1, "res/fuli_node_exchange.ccbi"},
                   {2, "res/fuli_node_totalpay.ccbi"},      {3, "res/fuli_node_specificpay.ccbi"},
                   {4, "res/fuli_node_paydays.ccbi"},       {5, "res/fuli_node_exchangemore.ccbi"},
                   {6, "res/fuli_node_totalconsume.ccbi"},  {16, "res/fuli_node_totalconsume.ccbi"},
                   {7, "res/fuli_node_get.ccbi"},           {8, "res/fuli_node_consumeback.ccbi"},
                   {12, "res/fuli_node_consumeback.ccbi"}};
    for (const auto& l : layouts)
    {
        std::vector<WelfareActivity> list = only({207});
        list[0].type = l.type;
        pushNotice(list);
        ZRN_ActivityNodeDraw* row = ZRN_ActivityNodeDraw::create(welfare()->queryActivityByID(207)->getDraws().at(0));
        ASSERT_NE(row, nullptr) << int(l.type);
        EXPECT_EQ(row->getResPath(), l.layout) << int(l.type);
    }
    // Without a record a row is still created and falls back to the layout of types 8 and 12.
    EXPECT_EQ(ZRN_ActivityNodeDraw::create(nullptr)->getResPath(), "res/fuli_node_consumeback.ccbi");

    // Six rewards show the first four that give something.
    std::vector<WelfareActivity> list = only({207});
    // The second reward has a count of 0 and is skipped. The rest have counts 1, 2, 3, 4 and 5, so
    // the four slots show 1 to 4 and the last one is dropped.
    list[0].rows[0].items = {{1001, 1}, {1002, 0}, {1003, 2}, {1901, 3}, {1001, 4}, {1002, 5}};
    // A coin reward could take a slot of its own and shift the expected counts.
    list[0].rows[0].coins = 0;
    pushNotice(list);
    ZRN_ActivityNodeDraw* row = ZRN_ActivityNodeDraw::create(welfare()->queryActivityByID(207)->getDraws().at(0));
    const uint32_t expected[] = {1, 2, 3, 4};
    for (int slot = 0; slot < ZRN_ActivityNodeDraw::kIconSlots; ++slot)
    {
        auto* icon = findOfType<ZRN_IconNodeBase>(row->getIcon(slot));
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->getLabelCount()->getString(), std::to_string(expected[slot])) << slot;
    }
}

TEST_F(WelfareWindow, ExchangesAreLimitedByTimesLeftAndByWhatThePlayerHolds)
{
    setPoints(3, 175);
    const WelfareCost coins300{1, 0, 0, 300};
    const WelfareCost gold10{2, 0, 0, 10};
    const WelfareCost points50{101, 0, 3, 50};
    // The times possible are the smaller of what is left and what the player can pay: 1000 coins
    // at 300 each give 3 although 5 are left. The cover marks a cost the player cannot pay, so it
    // stays hidden when the limit is used up but the coins suffice. The count text ignores the
    // purse and shows max minus already, out of max; 0xFFFF as max means no limit.
    const struct
    {
        const char* name;
        WelfareCost cost;
        uint16_t max;
        uint16_t already;
        uint32_t coins;
        uint32_t gold;
        uint32_t times;
        bool enabled;
        bool covered;
        const char* count;
    } cases[] = {
        {"300 coins of 1000, 5 left", coins300, 5, 0, 1000, 0, 3, true, false, "5/5"},
        {"300 coins of 200", coins300, 5, 0, 200, 0, 0, false, true, "5/5"},
        {"none left though affordable", coins300, 5, 5, 1000, 0, 0, false, false, "0/5"},
        {"unlimited, 10 gold of 35", gold10, 0xFFFF, 0, 0, 35, 3, true, false, "无限"},
        {"type-3 points, 50 each of 175", points50, 10, 0, 0, 0, 3, true, false, "10/10"},
    };
    for (const auto& c : cases)
    {
        // The purse is set before the row is created, because nothing here redraws the row
        // afterwards.
        setPurse(c.coins, c.gold);
        std::vector<WelfareActivity> list = only({205});
        // Keeps the first row alone. The braces copy it before the assignment replaces the
        // contents, so the vector can stand on both sides.
        list[0].rows = {list[0].rows[0]};
        list[0].rows[0].costs = {c.cost};
        list[0].rows[0].max = c.max;
        list[0].rows[0].already = c.already;
        pushNotice(list);
        ZRN_ActivityDraw* draw = welfare()->queryActivityByID(205)->getDraws().at(0);

        ZRN_ActivityNodeDraw* row = ZRN_ActivityNodeDraw::create(draw);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTimesLeft(), c.times) << c.name;
        EXPECT_EQ(row->getCollectButton()->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(row->getCover(0)->isVisible(), c.covered) << c.name;
        EXPECT_EQ(row->getCountLabel()->getString(), c.count) << c.name;

        // The pop-up's row is a separate class that gets its record through a setter; it has to
        // agree with the list's row in times, button and cover.
        ZRN_ActivityNodeExchange* exchange = ZRN_ActivityNodeExchange::create();
        ASSERT_NE(exchange, nullptr);
        exchange->setAcitivityDraw(draw);
        EXPECT_EQ(exchange->getTimesLeft(), c.times) << c.name;
        EXPECT_EQ(exchange->getCollectButton()->isEnabled(), c.enabled) << c.name << ": the pop-up's row";
        EXPECT_EQ(exchange->getCover()->isVisible(), c.covered) << c.name;
    }

    // The points cost's icon shows the count, not the packed amount.
    ZRN_ActivityNodeDraw* row = ZRN_ActivityNodeDraw::create(welfare()->queryActivityByID(205)->getDraws().at(0));
    // Uses the points cost that the last case of the loop left in the store, so that case has to
    // stay last.
    auto* icon = findOfType<ZRN_IconNodeBase>(row->getIcon(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLabelCount()->getString(), "50");

    // No exchange left: a tap says so and sends nothing.
    m_server.setSilent(true);
    std::vector<WelfareActivity> list = only({205});
    list[0].rows[0].already = list[0].rows[0].max;
    pushNotice(list);
    ZRN_ActivityNodeExchange* exchange = ZRN_ActivityNodeExchange::create();
    exchange->setAcitivityDraw(welfare()->queryActivityByID(205)->getDraws().at(0));
    exchange->setCallBack([](ZRN_ActivityDraw*) { ADD_FAILURE() << "no exchange is left"; });
    exchange->onClickCollect(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(floatingMessages().back(), "兑换次数已不足");
}

TEST_F(WelfareWindow, TheHeaderCountsDownEveryFrameUntilTheEnd)
{
    // The client's clock as the heartbeat left it (it does not run without one).
    const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
    std::vector<WelfareActivity> list = only({202, 208});
    // 90061 seconds: one day, one hour, one minute and one second. Hours, minutes and seconds are
    // padded to two digits in the label, the days are not.
    list[0].end = now + 86400 + 3600 + 60 + 1;
    pushNotice(list);
    ZRN_ActivityNodeDesc* header = ZRN_ActivityNodeDesc::create(welfare()->queryActivityByID(202));
    ASSERT_NE(header, nullptr);
    m_pScene->addChild(header);
    // No frame has been run yet, so the text must come from creating the header or adding it to
    // the scene.
    EXPECT_EQ(header->getTimeLabel()->getString(), "1天01时01分01秒");
    EXPECT_EQ(header->getDetailLabel()->getString(), "当前累计充值");
    EXPECT_EQ(header->getDetailTotalLabel()->getString(), "125元");
    EXPECT_TRUE(header->isScheduled(ZRN_ActivityNodeDesc::kCountdownKey));

    // The same activity ending now: the next frame says so and stops counting.
    list[0].end = now;
    // The header itself is given nothing new; the changed end has to reach it through the activity
    // it was created with.
    pushNotice(list);
    runFrames(2);
    EXPECT_EQ(header->getTimeLabel()->getString(), "福利已结束");
    EXPECT_FALSE(header->isScheduled(ZRN_ActivityNodeDesc::kCountdownKey)) << "it stops at the end";

    // 208 keeps the end the sample gives it, which the header shows as permanent. There is nothing
    // to count down to, so no countdown is scheduled.
    ZRN_ActivityNodeDesc* forever = ZRN_ActivityNodeDesc::create(welfare()->queryActivityByID(208));
    m_pScene->addChild(forever);
    EXPECT_EQ(forever->getTimeLabel()->getString(), "永久");
    EXPECT_FALSE(forever->isScheduled(ZRN_ActivityNodeDesc::kCountdownKey));
    EXPECT_EQ(forever->getDetailLabel()->getString(), "当前累积登陆");
    EXPECT_EQ(forever->getDetailTotalLabel()->getString(), "3天");
    header->removeFromParent();
    forever->removeFromParent();
    runFrames(2);
}

TEST_F(WelfareWindow, TheHomeEntranceFlagFollowsClaimableRows)
{
    pushNotice(only({205, 203}));
    auto* entrance = dynamic_cast<ZRN_ActivityNodeEntrance*>(welfare()->createEntrance());
    ASSERT_NE(entrance, nullptr);
    entrance->dirtyWindow();
    EXPECT_FALSE(entrance->getNodeFlag()->isVisible());
    pushNotice(only({207}));
    // Result 3 is not a success, so the frame holds the result byte alone. The reply still makes
    // the entrance look at the store again, which by now has the claimable 207.
    deliver(entrance, drawReply(3));
    EXPECT_TRUE(entrance->getNodeFlag()->isVisible());
}
} // namespace

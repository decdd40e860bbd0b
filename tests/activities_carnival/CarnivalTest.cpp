#include "BodyWriter.h"
#include "CarnivalMessages.h"
#include "GameFixture.h"
#include "HomeFixture.h"
#include "PopUps.h"
#include "TaskMessages.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryActivityDraw.h"
#include "activities/ZRN_MerryFuliDataSource.h"
#include "activities/ZRN_MerryHelpLayer.h"
#include "activities/ZRN_MerryOpenServiceData.h"
#include "activities/ZRN_MerryOpenServiceDiscount.h"
#include "activities/ZRN_MerryOpenServiceEntrance.h"
#include "activities/ZRN_MerryOpenServiceLayer.h"
#include "activities/ZRN_MerryOpenServiceNode.h"
#include "activities/ZRN_MerryTaskNode.h"
#include "activities/ZRN_RevelryActivityData.h"
#include "activities/ZRN_RevelryDiscount.h"
#include "activities/ZRN_RevelryTaskInfo.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_TaskData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SampleCarnival;
using F = ZRN_FunctionMerryOpenService;

// One day as 20402 carries it: per group the can-draw counts of its draws, the statuses of
// the main and daily tasks, the offer's bought flag and left count.
struct DayFixture
{
    // Cases fill this by position: day, groups, main, daily, bought, left. The defaults of bought
    // and 0 left keep the offer from raising a red dot unless a case asks for one.
    uint8_t day = 1;
    std::vector<std::vector<uint16_t>> groups;
    std::vector<uint8_t> main;
    std::vector<uint8_t> daily;
    bool bought = true;
    uint32_t left = 0;
    std::string offerName = "特惠";
};

void writeTasks(BodyWriter& body, const std::vector<uint8_t>& statuses, uint32_t firstId)
{
    body.str("任务").u16(static_cast<uint16_t>(statuses.size()));
    for (std::size_t i = 0; i < statuses.size(); ++i)
    {
        zrntest::SampleTask task;
        // Ids run on from firstId in list order: statuses {4, 3} with firstId 200 give task 200
        // with status 4 and task 201 with status 3.
        task.id = firstId + static_cast<uint32_t>(i);
        task.name = "任务" + std::to_string(task.id);
        task.status = statuses[i];
        task.rewards = {{1, 0, 100}};
        zrntest::SampleTasks::writeTask(body, task);
    }
}

void writeDay(BodyWriter& body, const DayFixture& fixture)
{
    body.u8(fixture.day).str("福利").u16(static_cast<uint16_t>(fixture.groups.size()));
    for (std::size_t g = 0; g < fixture.groups.size(); ++g)
    {
        // Group ids start at 10 and draw ids at 1, so the second draw of the first group is group
        // 10, draw 2. The replies further down address draws by these numbers.
        body.u16(static_cast<uint16_t>(10 + g)).u8(1).u16(static_cast<uint16_t>(fixture.groups[g].size()));
        for (std::size_t d = 0; d < fixture.groups[g].size(); ++d)
            body.u16(static_cast<uint16_t>(d + 1)).str("礼").u16(1).u16(0).u16(fixture.groups[g][d])
                .u32(500).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0);
    }
    // Main tasks start at id 100 and daily ones at 200, so an id also tells which of the two lists
    // it belongs to.
    writeTasks(body, fixture.main, 100);
    writeTasks(body, fixture.daily, 200);
    body.str(fixture.offerName).u16(1).u32(5).u32(200).u32(100).u32(100).u32(fixture.left).u8(fixture.bought ? 1 : 0);
}

// Builds a whole event reply: icon id, current day, end time, total gold, then the days behind
// their count. With the default end of 0 the event's end time has already passed, which the window
// test relies on for its label.
GameFrame info(uint8_t curDay, const std::vector<DayFixture>& days, uint32_t end = 0, uint32_t gold = 0)
{
    BodyWriter body;
    body.u16(1009).u8(curDay).u32(end).u32(gold).u16(static_cast<uint16_t>(days.size()));
    for (const DayFixture& day : days)
        writeDay(body, day);
    return body.frame(F::kRevelryInfoReply);
}

class Carnival : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // The returned manager is not used; the call makes sure it exists before the controller is
        // asked for. The assertion stops a test early, since the tests use the controller without
        // checking it again.
        ZRN_FunctionManager::getInstance();
        ASSERT_NE(carnival(), nullptr);
    }

    void destroyExtraSingletons() override
    {
        // The rows' icons look up the item table.
        ZRN_ItemTemplateData::destroyInstance();
        ServerFixture::destroyExtraSingletons();
    }

    static F* carnival() { return F::getInstance(); }
    static void deliver(ZRN_MsgDeliver* receiver, const GameFrame& frame) { GameFixture::deliver(receiver, frame); }
    // The frame as every receiver hears it, the controller first.
    static void hear(const GameFrame& frame, ZRN_MsgDeliver* window = nullptr)
    {
        // The controller has to take in the frame first, so that a window which asks it for data
        // while handling the same frame finds the new state.
        deliver(carnival(), frame);
        if (window)
            deliver(window, frame);
    }

    // The window entered over the home screen, or null.
    ZRN_MerryOpenServiceLayer* open()
    {
        // The home screen has to be up before the function is entered. Each failing step gives
        // null, so callers assert the window before using it.
        if (!enterHome())
            return nullptr;
        if (!ZRN_FunctionManager::getInstance()->enterFunction(F::kFunctionType, nullptr, nullptr, nullptr, true))
            return nullptr;
        return GameFixture::findOfType<ZRN_MerryOpenServiceLayer>(m_pScene);
    }
    // Collects the rows of one type in table order. Indexes for which the table has no cell are
    // skipped, so the result can be shorter than the data source's count. The pointers belong to
    // the table; fetch them again after the window has rebuilt its rows.
    template <class Row>
    static std::vector<Row*> rows(ZRN_MerryOpenServiceLayer* window)
    {
        std::vector<Row*> found;
        engine::TableView* table = window->getTableView();
        for (ssize_t i = 0; i < window->getDataSource()->numberOfCellsInTableView(table); ++i)
            if (engine::TableViewCell* cell = table->cellAtIndex(i))
                for (engine::Node* child : cell->getChildren())
                    if (auto* row = dynamic_cast<Row*>(child))
                        found.push_back(row);
        return found;
    }
    ZRN_LayerIconRewardMore* rewardPopUp() const
    {
        return GameFixture::findOfType<ZRN_LayerIconRewardMore>(detailLayer(m_pScene));
    }
};

TEST_F(Carnival, TheEventReplyGivesSevenDaysOfFourPagesAndAReplyWithoutDaysKeepsThem)
{
    // The event starts one hour into day 20000 of the clock. Two days later the current day is 3,
    // as the start day counts as day 1.
    auto clock = std::make_shared<zrntest::StandInClock>(20000u * zrntest::StandInClock::kDaySeconds + 3600);
    SampleCarnival server(clock, clock->now());
    clock->advance(2 * zrntest::StandInClock::kDaySeconds);
    deliver(carnival(), server.info());
    ASSERT_EQ(carnival()->getDays().size(), 7u);
    EXPECT_EQ(carnival()->getCurDay(), 3);
    EXPECT_EQ(carnival()->getIconID(), SampleCarnival::kIconPartner);
    EXPECT_EQ(carnival()->getEndTime(), server.endTime());
    EXPECT_TRUE(carnival()->actived());
    ZRN_MerryOpenServiceData* day2 = carnival()->getMerryOpenServiceDataByDay(2);
    ASSERT_NE(day2, nullptr);
    EXPECT_EQ(day2->getActivityData()->getGroups().size(), 2u);
    EXPECT_EQ(day2->getActivityData()->getMerryDrawDataByID(202)->getActivityType(), ZRN_MerryActivityDraw::kTypeRecharge);
    EXPECT_EQ(day2->getMainTask()->getTasks().size(), 2u);
    EXPECT_EQ(day2->getDailyTask()->getTaskDataByID(2011)->getStatus(), ZRN_TaskData::kClaimable);
    EXPECT_EQ(day2->getDisCountData()->getName(), "第2天特惠");
    EXPECT_EQ(day2->getDisCountData()->getItemID(), 2);
    EXPECT_EQ(carnival()->getMerryOpenServiceDataByDay(9), nullptr);

    // No days: the header changes, the days stay.
    deliver(carnival(), BodyWriter().u16(7).u8(8).u32(99).u32(1234).u16(0).frame(F::kRevelryInfoReply));
    EXPECT_EQ(carnival()->getDays().size(), 7u);
    EXPECT_EQ(carnival()->getIconID(), 7);
    EXPECT_EQ(carnival()->getTotalGold(), 1234u);
    EXPECT_FALSE(carnival()->actived()) << "from day 8 on the event is over";
    // Days again: the old ones go.
    deliver(carnival(), info(2, {DayFixture{1, {{1}}, {}, {}}}));
    EXPECT_EQ(carnival()->getDays().size(), 1u);
    deliver(carnival(), info(2, {}));
    EXPECT_EQ(carnival()->getDays().size(), 1u);
}

TEST_F(Carnival, RedDotsFollowDrawsTasksAndTheOffer)
{
    // Has to come before the first event reply, while the controller still holds no day.
    EXPECT_FALSE(carnival()->actived()) << "no day held";
    // A draw count of exactly 1 raises the welfare dot: the first case has counts of 2 and 3 and
    // raises none. For tasks it is status 3, while 1, 2 and 4 stay quiet. The offer needs both not
    // bought and at least one left, hence the three last cases.
    const struct
    {
        DayFixture day;
        bool welfare, main, daily, discount;
    } cases[] = {
        {{1, {{0, 2}, {3}}, {2, 4}, {1}, true, 5}, false, false, false, false},
        {{1, {{2}, {0, 1}}, {}, {}, true, 0}, true, false, false, false},
        {{1, {}, {2, 3}, {}, true, 0}, false, true, false, false},
        {{1, {}, {}, {4, 3}, true, 0}, false, false, true, false},
        {{1, {}, {}, {}, false, 1}, false, false, false, true},
        {{1, {}, {}, {}, false, 0}, false, false, false, false},
        {{1, {}, {}, {}, true, 4}, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        // Day 2 is held but has nothing to act on, so its missing dot is told apart from that of
        // day 3, which is not held at all.
        deliver(carnival(), info(1, {c.day, DayFixture{2, {}, {}, {}}}));
        const bool any = c.welfare || c.main || c.daily || c.discount;
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(carnival()->getFlag(1, 1), c.welfare);
        EXPECT_EQ(carnival()->getFlag(1, 2), c.main);
        EXPECT_EQ(carnival()->getFlag(1, 3), c.daily);
        EXPECT_EQ(carnival()->getFlag(1, 4), c.discount);
        // Page 0 stands for the whole day, and day 0 with page 0 for the whole event. Only day 1
        // can raise a dot here, so both must equal the same value.
        EXPECT_EQ(carnival()->getFlag(1, 0), any);
        EXPECT_EQ(carnival()->getFlag(0, 0), any);
        EXPECT_FALSE(carnival()->getFlag(2, 0));
        EXPECT_FALSE(carnival()->getFlag(3, 0)) << "a day not held";
        EXPECT_FALSE(carnival()->getFlag(8, 0)) << "out of range";
        EXPECT_FALSE(carnival()->getFlag(1, 5)) << "out of range";
    }
}

TEST_F(Carnival, TheVisibleRowCountsFromTheTopToTheLastActionableEntry)
{
    deliver(carnival(), info(1, {DayFixture{1, {{1}, {0}, {2}, {0}}, {4, 3, 4, 4, 1}, {2, 4, 4}}}));
    // The index is counted from the end: size - 1 - position. The flagged group is at position 0
    // of four, giving 4 - 1 - 0 = 3; the task with status 3 is at position 1 of five, giving 5 - 1
    // - 1 = 3.
    EXPECT_EQ(carnival()->getVisibleIdx(1, 1), 3) << "only the first of four groups has a flag";
    EXPECT_EQ(carnival()->getVisibleIdx(1, 2), 3) << "the claimable task at index 1 of five";
    EXPECT_EQ(carnival()->getVisibleIdx(1, 3), 2);
    EXPECT_EQ(carnival()->getVisibleIdx(1, 4), 0);
    EXPECT_EQ(carnival()->getVisibleIdx(2, 1), 0);
    // A count of 2 raises no flag, so neither group qualifies and the result falls back to 0.
    deliver(carnival(), info(1, {DayFixture{1, {{0}, {2}}, {4}, {}}}));
    EXPECT_EQ(carnival()->getVisibleIdx(1, 1), 0) << "no group flagged";
    EXPECT_EQ(carnival()->getVisibleIdx(1, 2), 0);
}

TEST_F(Carnival, RepliesChangeOnlyWhatTheyNameAndReReadTextsCanBecomeEmpty)
{
    deliver(carnival(), info(2, {DayFixture{1, {{1, 1}}, {2, 2}, {2}, false, 5}}));
    // These pointers stay good for the whole test only because no further event reply with days is
    // delivered in it.
    ZRN_MerryOpenServiceData* day = carnival()->getMerryOpenServiceDataByDay(1);
    ZRN_RevelryDiscount* offer = day->getDisCountData();

    deliver(carnival(), BodyWriter().u8(3).frame(F::kShopInfoReply));
    EXPECT_EQ(offer->getName(), "特惠") << "a refused offer request carries nothing";
    // After the result code and the day come the name, the item fields, the left count of 6 and
    // the bought flag.
    deliver(carnival(), BodyWriter().u8(1).u8(1).str("").u16(2).u32(1).u32(9).u32(8).u32(7).u32(6).u8(0)
                            .frame(F::kShopInfoReply));
    EXPECT_EQ(offer->getName(), "") << "an empty name empties it";
    EXPECT_EQ(offer->getLeftNum(), 6u);

    deliver(carnival(), BodyWriter().u8(2).u8(1).u32(3).frame(F::kShopBuyReply));
    EXPECT_EQ(offer->getLeftNum(), 3u) << "the left count is stored whatever the result";
    EXPECT_FALSE(offer->getIsbuy());
    deliver(carnival(), BodyWriter().u8(1).u8(1).u32(2).frame(F::kShopBuyReply));
    EXPECT_TRUE(offer->getIsbuy());
    EXPECT_EQ(offer->getLeftNum(), 2u);

    // One push appends, updates (to an empty name) and removes tasks of one page.
    BodyWriter change;
    // Day 1, page 1, then two tasks to write. Task 100 is held and gets updated, 150 is new and
    // gets appended. Two ids to remove follow: 101 goes, and 999, which is not held, changes
    // nothing. The page is left with 100 and 150.
    change.u8(1).u8(1).u16(2);
    zrntest::SampleTask updated;
    updated.id = 100;
    updated.status = 3;
    updated.triggerNum = 1;
    zrntest::SampleTasks::writeTask(change, updated);
    zrntest::SampleTask added;
    added.id = 150;
    added.name = "新任务";
    zrntest::SampleTasks::writeTask(change, added);
    change.u16(2).u32(101).u32(999);
    deliver(carnival(), change.frame(F::kTaskChangePush));
    // A reference to the live list, so the size check after the next push sees whatever that push
    // did.
    const auto& tasks = day->getMainTask()->getTasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks.at(0)->getTaskID(), 100u);
    EXPECT_EQ(tasks.at(0)->getTaskName(), "");
    EXPECT_EQ(tasks.at(0)->getStatus(), 3);
    EXPECT_EQ(tasks.at(1)->getTaskName(), "新任务");
    // Asks to remove task 100, which page 1 holds, but names page 3. The push must not fall
    // through to another page's list.
    deliver(carnival(), BodyWriter().u8(1).u8(3).u16(0).u16(1).u32(100).frame(F::kTaskChangePush));
    EXPECT_EQ(tasks.size(), 2u) << "page 3 is no task page";

    deliver(carnival(), BodyWriter().u8(1).u8(1).u8(1).u32(100).u8(4).u16(0).frame(F::kTaskSubmitReply));
    EXPECT_EQ(day->getMainTask()->getTaskDataByID(100)->getStatus(), 4);
    // Result, day, group 10, draw 2, then the times already drawn (1) and still possible (0). The
    // update push below has no result code and carries only the second of these counts.
    deliver(carnival(), BodyWriter().u8(1).u8(1).u16(10).u16(2).u16(1).u16(0).frame(F::kRevelryDrawReply));
    ZRN_ActivityDraw* draw = day->getActivityData()->getMerryDrawDataByID(10)->getDrawDataByID(2);
    EXPECT_EQ(draw->getAlreadyDrawTimes(), 1);
    EXPECT_EQ(draw->getCanDrawTimes(), 0);
    deliver(carnival(), BodyWriter().u8(1).u16(10).u16(2).u16(4).frame(F::kActivityUpdatePush));
    EXPECT_EQ(draw->getCanDrawTimes(), 4);
    deliver(carnival(), BodyWriter().u32(600).frame(F::kTotalGoldPush));
    EXPECT_EQ(carnival()->getTotalGold(), 600u);

    deliver(carnival(), BodyWriter().str("规则").str("内容").str("大奖").u32(10).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
                            .frame(F::kHelpDesReply));
    EXPECT_EQ(carnival()->getHelpTitle(), "规则");
    deliver(carnival(), BodyWriter().str("").str("").str("").u32(10).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)
                            .frame(F::kHelpDesReply));
    EXPECT_EQ(carnival()->getHelpTitle(), "");
    EXPECT_EQ(carnival()->getHelpContent(), "");
    EXPECT_EQ(carnival()->getRewardTitle(), "");
}

TEST_F(Carnival, AClaimAnsweredAfterTheDaysWereReplacedShowsTheDrawOfTheNewDays)
{
    deliver(carnival(), info(1, {DayFixture{1, {{1}}, {3}, {}}}));
    ZRN_MerryOpenServiceLayer* window = open();
    ASSERT_NE(window, nullptr);
    const std::vector<ZRN_MerryOpenServiceNode*> welfare = rows<ZRN_MerryOpenServiceNode>(window);
    ASSERT_EQ(welfare.size(), 1u);
    welfare[0]->onClickCollect(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(carnival()->hasActivityData());
    // Makes sure the claim has really reached the server before the days are replaced; otherwise
    // the test would not cover a reply that comes in late.
    ASSERT_TRUE(m_server.waitForFrame(F::kRevelryDraw, std::chrono::seconds(15)).has_value());

    // The days are replaced while the claim is on its way: the old draw is freed.
    hear(info(1, {DayFixture{1, {{1}}, {3}, {}}}), window);
    hear(BodyWriter().u8(1).u8(1).u16(10).u16(1).u16(1).u16(0).frame(F::kRevelryDrawReply), window);
    ZRN_LayerIconRewardMore* popUp = rewardPopUp();
    ASSERT_NE(popUp, nullptr);
    // The draw's whole list: its 500 coins and its experience, gold and reputation of 0.
    ASSERT_NE(popUp->getScrollView()->getContainer(), nullptr);
    EXPECT_EQ(popUp->getScrollView()->getContainer()->getChildrenCount(), 4u);
    EXPECT_FALSE(carnival()->hasActivityData());
    EXPECT_TRUE(PopUps::hasFloatingMessage("领取成功"));

    // A draw the new days do not hold: no pop-up, and the selection is cleared as well.
    rows<ZRN_MerryOpenServiceNode>(window)[0]->onClickCollect(nullptr, engine::ControlEvent::TouchUpInside);
    // Day 1 now has no groups, so the reply below names a group and a draw that cannot be found.
    hear(info(1, {DayFixture{1, {}, {3}, {}}}), window);
    // Takes away the first claim's pop-up, which the next lookup would otherwise find.
    detailLayer(m_pScene)->removeAllChildren();
    hear(BodyWriter().u8(1).u8(1).u16(10).u16(1).u16(1).u16(0).frame(F::kRevelryDrawReply), window);
    EXPECT_EQ(rewardPopUp(), nullptr);
    EXPECT_FALSE(carnival()->hasActivityData());
    // A refused claim (code 5) clears it too and tells it.
    deliver(carnival(), info(1, {DayFixture{1, {{1}}, {3}, {}}}));
    window->onResetWnd();
    rows<ZRN_MerryOpenServiceNode>(window)[0]->onClickCollect(nullptr, engine::ControlEvent::TouchUpInside);
    hear(BodyWriter().u8(5).frame(F::kRevelryDrawReply), window);
    EXPECT_FALSE(carnival()->hasActivityData());
    EXPECT_EQ(rewardPopUp(), nullptr);
    EXPECT_TRUE(PopUps::hasFloatingMessage("已领取"));
}

TEST_F(Carnival, TheWindowKeepsDaysNotYetOpenAndSwitchesToTheOfferOnlyWhenItArrives)
{
    // Day 1 has something to act on in welfare (count 1), main tasks (status 3) and the offer (4
    // left, not bought), but not in daily tasks (status 2). Day 2 has nothing. The day and page
    // dots below follow from this.
    deliver(carnival(), info(3, {DayFixture{1, {{1}}, {3}, {2}, false, 4}, DayFixture{2, {}, {2}, {}},
                                 DayFixture{3, {}, {}, {}}}, 0));
    ZRN_MerryOpenServiceLayer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSelectedDay(), 3);
    // The button of the selected day is disabled, and it is enabled again once another day is
    // chosen.
    EXPECT_FALSE(window->getDayButton(3)->isEnabled());
    EXPECT_EQ(window->getLeftTimeLabel()->getString(), "活动已结束") << "the end time has passed";
    EXPECT_TRUE(window->getDayFlag(1)->isVisible());
    EXPECT_FALSE(window->getDayFlag(2)->isVisible());

    // Day 5 lies after the current day 3, so the click brings a message and leaves the selection
    // as it was.
    window->onDayClicked(window->getDayButton(5), engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasFloatingMessage("活动未开启"));
    EXPECT_EQ(window->getSelectedDay(), 3);
    window->onDayClicked(window->getDayButton(1), engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->getSelectedDay(), 1);
    EXPECT_TRUE(window->getDayButton(3)->isEnabled());
    EXPECT_TRUE(window->getPageFlag(1)->isVisible());
    EXPECT_TRUE(window->getPageFlag(2)->isVisible());
    EXPECT_FALSE(window->getPageFlag(3)->isVisible());
    EXPECT_TRUE(window->getPageFlag(4)->isVisible());

    // Unlike the task page further down, the offer page is not shown on the click. The click sends
    // a request, and the page changes only with a reply of code 1; code 2 leaves page 1 in place.
    window->onPageClicked(window->getPageItem(4));
    ASSERT_TRUE(m_server.waitForFrame(F::kShopInfo, std::chrono::seconds(15)).has_value());
    EXPECT_EQ(window->getCurrentPage(), 1) << "until 20408 says yes";
    hear(BodyWriter().u8(2).frame(F::kShopInfoReply), window);
    EXPECT_EQ(window->getCurrentPage(), 1);
    // Left is 0 and the bought flag is 0, so it is the empty stock, not an earlier purchase, that
    // disables the button.
    hear(BodyWriter().u8(1).u8(1).str("特惠").u16(1).u32(5).u32(200).u32(100).u32(100).u32(0).u8(0)
             .frame(F::kShopInfoReply),
         window);
    EXPECT_EQ(window->getCurrentPage(), 4);
    EXPECT_FALSE(window->getDiscountPane()->getBuyButton()->isEnabled()) << "sold out";
    EXPECT_EQ(window->getDiscountPane()->getBuyButton()->getTitleForState(engine::ControlState::Disabled), "购买");

    // A task claim whose rewards do not decode shows no pop-up.
    window->onPageClicked(window->getPageItem(2));
    EXPECT_EQ(window->getCurrentPage(), 2);
    // Announces one reward of kind 99 and then ends. This has to come before the reply with a
    // proper reward, whose pop-up would otherwise hide a wrong one here.
    hear(BodyWriter().u8(1).u8(1).u8(1).u32(100).u8(4).u16(1).u8(99).frame(F::kTaskSubmitReply), window);
    EXPECT_EQ(rewardPopUp(), nullptr);
    EXPECT_TRUE(PopUps::hasFloatingMessage("领取成功"));
    hear(BodyWriter().u8(1).u8(1).u8(1).u32(100).u8(4).u16(1).u8(1).u32(300).frame(F::kTaskSubmitReply), window);
    EXPECT_NE(rewardPopUp(), nullptr);
}

TEST_F(Carnival, TheStandInCountsFightsAndRecruitsIntoItsTasks)
{
    auto clock = std::make_shared<zrntest::StandInClock>(20000u * zrntest::StandInClock::kDaySeconds + 60);
    auto state = std::make_shared<SampleCarnival>(clock, clock->now());
    std::vector<GameFrame> pushes = state->count(SampleCarnival::kCountsFights);
    // Day 1's main fight task (1 of 1) and its daily one (1 of 3).
    ASSERT_EQ(pushes.size(), 2u);
    deliver(carnival(), state->info());
    // The state had already counted the fight when it built the event reply, yet the daily task
    // ends at 1 and not 2: a push carries a task's new total, not a step to add.
    for (const GameFrame& push : pushes)
        deliver(carnival(), push);
    ZRN_MerryOpenServiceData* day1 = carnival()->getMerryOpenServiceDataByDay(1);
    EXPECT_EQ(day1->getMainTask()->getTaskDataByID(1001)->getStatus(), ZRN_TaskData::kClaimable);
    EXPECT_EQ(day1->getDailyTask()->getTaskDataByID(1012)->getTriggerNum(), 1u);
    EXPECT_EQ(day1->getMainTask()->getTaskDataByID(1002)->getStatus(), ZRN_TaskData::kInProgress);
    // The pushes are dropped on purpose. Only the server's own state needs this recruit, for the
    // claim of task 1002 below.
    state->count(SampleCarnival::kCountsRecruits);
    clock->toNextDay();
    deliver(carnival(), state->info());
    EXPECT_EQ(carnival()->getCurDay(), 2);
    ZRN_MerryOpenServiceData* day2 = carnival()->getMerryOpenServiceDataByDay(2);
    // The fight took place on day 1. Day 2's main task includes it and shows 1, while the daily
    // task of day 2 starts from 0.
    EXPECT_EQ(day2->getMainTask()->getTaskDataByID(2001)->getTriggerNum(), 1u) << "main tasks count since day 1";
    EXPECT_EQ(day2->getDailyTask()->getTaskDataByID(2012)->getTriggerNum(), 0u) << "daily tasks count their day";

    zrntest::Purse purse(zrntest::SamplePlayer::first());
    const uint32_t gold = purse.values().gold;
    std::vector<GameFrame> claim = state->submitTask(BodyWriter().u8(1).u8(1).u32(1001).frame(20411), purse, {});
    ASSERT_FALSE(claim.empty());
    EXPECT_EQ(claim.back().body[0], 1);
    EXPECT_EQ(purse.values().gold, gold + 30);
    claim = state->submitTask(BodyWriter().u8(1).u8(1).u32(1001).frame(20411), purse, {});
    EXPECT_EQ(claim.back().body[0], 5) << "claimed before";
    // Day 2 is current by now, so this also shows that a main task of a past day can still be
    // claimed.
    claim = state->submitTask(BodyWriter().u8(1).u8(1).u32(1002).frame(20411), purse, {});
    EXPECT_EQ(claim.back().body[0], 1) << "one recruit on day 1";
    claim = state->submitTask(BodyWriter().u8(3).u8(2).u32(3011).frame(20411), purse, {});
    EXPECT_EQ(claim.back().body[0], 3) << "day 3 is not open";
    clock->advance(7 * zrntest::StandInClock::kDaySeconds);
    EXPECT_EQ(state->currentDay(), 8);
    EXPECT_TRUE(state->count(SampleCarnival::kCountsFights).empty()) << "the event is over";
}
} // namespace

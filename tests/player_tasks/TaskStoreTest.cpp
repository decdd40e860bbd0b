/*
 * Checks the client's store of tasks, which is filled and changed only by delivering server frames
 * to the task function. A full load replaces the five lists, a claim reply changes one task, and a
 * change push adds, updates and removes tasks; after each the tests read back order, status and
 * flags. Further tests follow what hangs on the store: the toasts for finished achievements,
 * entering a task's function, and the achievement function that asks the task function for its
 * answers. Lists are numbered from 1, while the arrays that build the frames start at 0, so
 * lists[2] is list 3.
 */
#include "TasksFixture.h"

#include "TestFunction.h"
#include "adventure/ZRN_AbsolvedEntry.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_AchievementNodeDone.h"
#include "player/ZRN_FunctionAchievement.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_TaskData.h"
#include "scene/Director.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

using zrntest::SampleTask;

namespace
{
// One set of tasks with two expected orders, because the task lists and the achievements are
// sorted by different rules.
struct SortCase
{
    const char* name;
    std::vector<std::pair<uint32_t, uint8_t>> tasks; // id, status, in the server's order
    std::vector<uint32_t> taskOrder;
    std::vector<uint32_t> achievementOrder;
};

// Lets the test framework print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const SortCase& c)
{
    return out << c.name;
}

// Statuses 0, 1 and 5 are what broke the old comparators: each was "equal" to tasks the others
// told apart.
const SortCase kSortCases[] = {
    {"MixedStatuses",
     {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 2}, {6, 0}, {7, 3}, {8, 4}},
     {8, 3, 6, 4, 5, 1, 7, 2},
     {3, 8, 1, 4, 5, 6, 7, 2}},
    {"UnknownStatusesAboveClaimed", {{1, 4}, {2, 5}, {3, 2}, {4, 3}}, {2, 1, 3, 4}, {1, 2, 3, 4}},
    {"OnlyClaimable", {{1, 3}, {9, 3}, {4, 3}}, {9, 4, 1}, {9, 4, 1}},
    {"Empty", {}, {}, {}},
};

class TaskSort : public TasksFixture, public ::testing::WithParamInterface<SortCase>
{
};

TEST_P(TaskSort, ClaimableLastClaimedFirstByWeightThenGreaterId)
{
    // In MixedStatuses the task order is claimed 8, 3, then 6, 4 with statuses 0 and 1, then 5, 1
    // in progress, then claimable 7, 2, the greater id first within each group. The achievement
    // order has claimed 3, 8 and then 1, 4, 5, 6 as they arrived, whatever their status; only the
    // claimable 7, 2 go by greater id.
    const SortCase& c = GetParam();
    std::vector<SampleTask> lists[5];
    for (const auto& [id, status] : c.tasks)
        lists[ZRN_FunctionTask::kListDaily - 1].push_back(task(id, status));
    deliver(m_pTasks, taskInfo(lists, 0));
    EXPECT_EQ(ids(m_pTasks->getList(ZRN_FunctionTask::kListDaily)->data()), c.taskOrder);

    // The stored list was already sorted on delivery, so this copy serves just to find the task
    // objects; the loop below puts them back into arrival order before the achievement sort is
    // tried.
    ZRN_FunctionTask::Tasks achievements(*m_pTasks->getList(ZRN_FunctionTask::kListDaily));
    // From the server's order, as the achievement window copies them.
    ZRN_FunctionTask::Tasks serverOrder;
    for (const auto& entry : c.tasks)
        for (ZRN_TaskData* t : achievements)
            if (t->getTaskID() == entry.first)
                serverOrder.pushBack(t);
    ZRN_FunctionTask::sortAchievements(serverOrder);
    EXPECT_EQ(ids(serverOrder.data()), c.achievementOrder);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskSort, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST_F(TasksFixture, LoadingFillsTheFiveListsSortsAllButTheBoxesAndReadsThePoints)
{
    std::vector<SampleTask> lists[5];
    for (auto& list : lists)
        list = {task(1, 3), task(2, 2), task(3, 4)};
    // The boxes get the same statuses as the other lists, in the same order. A sort would turn
    // them into 43, 42, 41, so finding 41, 42, 43 below proves that they keep the server's order.
    lists[ZRN_FunctionTask::kListActive - 1] = {task(41, 3), task(42, 2), task(43, 4)};
    deliver(m_pTasks, taskInfo(lists, 35));

    // List 4 is left out here because its order differs. In the others the claimed 3 leads, 2 is
    // in progress and the claimable 1 comes last.
    for (uint8_t list : {1, 2, 3, 5})
    {
        EXPECT_EQ(ids(m_pTasks->getList(list)->data()), (std::vector<uint32_t>{3, 2, 1})) << int(list);
        EXPECT_EQ(m_pTasks->getList(list)->at(0)->getType(), list);
    }
    EXPECT_EQ(ids(m_pTasks->getActiveTasks().data()), (std::vector<uint32_t>{41, 42, 43}));
    EXPECT_EQ(m_pTasks->getActivePoint(), 35);
    EXPECT_EQ(m_pTasks->getActiveTaskByID(42)->getStatus(), 2);
    EXPECT_EQ(m_pTasks->getActiveTaskByID(7), nullptr);
    EXPECT_TRUE(m_pTasks->hasDailyReward());
    EXPECT_TRUE(m_pTasks->hasActiveReward());
    EXPECT_TRUE(m_pTasks->getCanReceiveWeekReward());
    EXPECT_TRUE(m_pTasks->hasRewardAchievement());

    // The two getters split the achievements by status: 2 is in progress, while claimed 3 and
    // claimable 1 both count as completed and keep their sorted order. The vector is cleared in
    // between so that the second result is judged alone.
    ZRN_FunctionTask::Tasks out;
    m_pTasks->getUncomplateAchievement(out);
    EXPECT_EQ(ids(out.data()), (std::vector<uint32_t>{2}));
    out.clear();
    m_pTasks->getComplateAchievement(out);
    EXPECT_EQ(ids(out.data()), (std::vector<uint32_t>{3, 1}));

    // A reload replaces everything; logout empties it.
    std::vector<SampleTask> fewer[5];
    fewer[1] = {task(9, 2)};
    deliver(m_pTasks, taskInfo(fewer, 5));
    EXPECT_EQ(ids(m_pTasks->getList(2)->data()), (std::vector<uint32_t>{9}));
    EXPECT_TRUE(m_pTasks->getList(3)->empty());
    EXPECT_FALSE(m_pTasks->hasDailyReward());
    m_pTasks->onDestroy();
    EXPECT_TRUE(m_pTasks->getList(2)->empty());
    EXPECT_EQ(m_pTasks->getActivePoint(), 0);
}

TEST_F(TasksFixture, ClaimReplySetsTheStatusAndWeightAndResortsOnlyTheDailyList)
{
    std::vector<SampleTask> lists[5];
    lists[1] = {task(1, 3), task(2, 2)};
    lists[4] = {task(5, 3), task(6, 2)};
    deliver(m_pTasks, taskInfo(lists, 0));
    ASSERT_EQ(ids(m_pTasks->getList(2)->data()), (std::vector<uint32_t>{2, 1}));

    // The arguments are list, task id, new status and rewards. Task 1 goes from claimable to
    // claimed, its weight is set anew, and the sort then moves it from last to first.
    deliver(m_pTasks, claimReply(2, 1, 4, {}));
    EXPECT_EQ(ids(m_pTasks->getList(2)->data()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(m_pTasks->getList(2)->at(0)->getWeightValue(), 1001u);
    EXPECT_FALSE(m_pTasks->hasDailyReward());

    // The weekly list changes in place.
    deliver(m_pTasks, claimReply(5, 5, 4, {}));
    // A sort would have given 5, 6, since 5 is now claimed. The order stays 6, 5, so the changed
    // task is still found at index 1.
    EXPECT_EQ(ids(m_pTasks->getList(5)->data()), (std::vector<uint32_t>{6, 5}));
    EXPECT_EQ(m_pTasks->getList(5)->at(1)->getStatus(), 4);

    // Unknown lists and ids change nothing.
    deliver(m_pTasks, claimReply(6, 2, 4, {}));
    deliver(m_pTasks, claimReply(2, 77, 4, {}));
    // Task 2 is the one a wrong lookup would be likely to hit: its id was sent with list 6, which
    // does not exist, and its list was addressed with the unknown id 77.
    EXPECT_EQ(m_pTasks->getList(2)->at(1)->getStatus(), 2);
}

TEST_F(TasksFixture, ChangePushAddsUpdatesAndRemovesKeepingIconAndParam)
{
    std::vector<SampleTask> lists[5];
    lists[1] = {task(1, 2, 7, "icon/old.png"), task(2, 2), task(3, 2)};
    deliver(m_pTasks, taskInfo(lists, 0));

    // Every field set here differs from the stored task, icon and parameter included, so the
    // checks below can tell which ones the push takes over and which it leaves.
    SampleTask update = task(1, 3, 99, "icon/new.png");
    update.name = "新名字";
    update.triggerNum = 3;
    deliver(m_pTasks, change(2, {update, task(4, 2)}, {task(3, 0)}));

    const ZRN_FunctionTask::Tasks& daily = *m_pTasks->getList(2);
    // Task 3 is removed and 4 is added. 4 and 2 are both in progress, so the greater id leads, and
    // 1 has become claimable and moves to the end.
    EXPECT_EQ(ids(daily.data()), (std::vector<uint32_t>{4, 2, 1}));
    ZRN_TaskData* changed = daily.at(2);
    EXPECT_EQ(changed->getTaskName(), "新名字");
    EXPECT_EQ(changed->getStatus(), 3);
    EXPECT_EQ(changed->getTriggerNum(), 3u);
    EXPECT_EQ(changed->getTaskIcon(), "icon/old.png");
    EXPECT_EQ(changed->getParam(), 7u);
    // The weight follows the new status, so it sorts among the claimable tasks.
    EXPECT_EQ(changed->getWeightValue(), 1100u);
    EXPECT_EQ(daily.at(0)->getType(), 2);

    // An unknown list is ignored.
    deliver(m_pTasks, change(9, {task(50, 3)}));
    for (uint8_t list = 1; list <= 5; ++list)
        for (ZRN_TaskData* t : *m_pTasks->getList(list))
            EXPECT_NE(t->getTaskID(), 50u);
}

TEST_F(TasksFixture, CompletedAchievementsToastOneAtATimeNewestFirst)
{
    std::vector<SampleTask> lists[5];
    lists[2] = {task(31, 2), task(32, 2), task(33, 2)};
    deliver(m_pTasks, taskInfo(lists, 0));
    engine::Node* toasts = nullptr;
    // The toast layer is recognised by its z-order among the scene's children, so no other child
    // may use kZAchievement.
    for (engine::Node* child : m_pScene->getChildren())
        if (child->getLocalZOrder() == ZRN_SceneMain::kZAchievement)
            toasts = child;
    ASSERT_NE(toasts, nullptr);

    // The three were loaded as in progress, so this push makes them newly claimable. 31 shows at
    // once because nothing else is up; 32 and 33 wait, and the later one is taken first, which
    // gives 31, 33, 32.
    deliver(m_pTasks, change(3, {task(31, 3), task(32, 3), task(33, 3)}));
    const auto shownName = [&]() -> std::string {
        for (engine::Node* child : toasts->getChildren())
            if (auto* toast = dynamic_cast<ZRN_AchievementNodeDone*>(child))
                return toast->getTaskData()->getTaskName();
        return "";
    };
    EXPECT_EQ(shownName(), "任务31");
    EXPECT_TRUE(m_pTasks->isToastShowing());
    EXPECT_EQ(m_pTasks->getPendingToastCount(), 2u);

    // Comparing with the last recorded name is enough because the names differ, and the empty name
    // between two toasts is skipped. If a toast never comes, runUntil gives up, the loop ends and
    // the comparison fails with a short list.
    std::vector<std::string> order{shownName()};
    // Each toast ends with its timeline; the next one shows as it ends.
    while (order.size() < 3 && runUntil([&] { return !shownName().empty() && shownName() != order.back(); }, 600))
        order.push_back(shownName());
    EXPECT_EQ(order, (std::vector<std::string>{"任务31", "任务33", "任务32"}));
    ASSERT_TRUE(runUntil([&] { return toasts->getChildren().empty(); }, 600));
    EXPECT_FALSE(m_pTasks->isToastShowing());

    // Records that are not newly claimable, or of another list, raise none.
    deliver(m_pTasks, change(3, {task(31, 4)}));
    deliver(m_pTasks, change(2, {task(60, 3)}));
    EXPECT_EQ(m_pTasks->getPendingToastCount(), 0u);
    EXPECT_FALSE(m_pTasks->isToastShowing());
}

TEST_F(TasksFixture, GoingToATaskEntersItsFunctionAndTheCampaignWithTheParamsLowByte)
{
    auto* campaign = addFunction(103, Kind::None);
    int defaultType = -1;
    campaign->m_windowHook = [&] {
        defaultType = campaign->m_pLastData ? static_cast<ZRN_AbsolvedEntry*>(campaign->m_pLastData)->defaultType : -2;
    };
    auto* arena = addFunction(503, Kind::None);
    pushRoleLevel(99);

    // 258 is 0x0102, so its low byte is 2; a mode of 258 would mean that the upper byte was not
    // cut off.
    uint32_t param = 258;
    m_pTasks->enter(103, &param);
    EXPECT_EQ(defaultType, 2);
    EXPECT_EQ(currentFunction(), 103);

    defaultType = -1;
    m_pTasks->enter(103, nullptr);
    // The hook would have written -2 had it run without data, so -1 means that it did not run
    // again or was given -1.
    EXPECT_EQ(defaultType, -1);

    m_pTasks->enter(503, &param);
    EXPECT_EQ(currentFunction(), 503);
    EXPECT_EQ(arena->m_pLastData, nullptr);
}

TEST_F(TasksFixture, AchievementFunctionForwardsToTheTaskFunction)
{
    auto* achievement = dynamic_cast<ZRN_FunctionAchievement*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionAchievement::kFunctionType));
    ASSERT_NE(achievement, nullptr);
    EXPECT_FALSE(achievement->activated());
    std::vector<SampleTask> lists[5];
    lists[2] = {task(31, 3)};
    deliver(m_pTasks, taskInfo(lists, 0));
    EXPECT_TRUE(achievement->activated());
    engine::RefPtr<engine::Node> entrance = achievement->createEntrance();
    EXPECT_NE(entrance, nullptr);

    // Deleting the task function leaves m_pTasks pointing at nothing, so it is cleared at once.
    // The achievement function has to look the task function up on each call and answer false or
    // null when it is gone.
    ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionTask::kFunctionType);
    m_pTasks = nullptr;
    EXPECT_FALSE(achievement->activated());
    EXPECT_EQ(achievement->createEntrance(), nullptr);
    EXPECT_EQ(achievement->createMainWindow(nullptr), nullptr);
}

/*
 * Checks what the player sees of tasks and achievements: pages, boxes, row buttons, reward
 * pop-ups, messages and the entrance's red dot. Most tests deliver prepared frames straight to the
 * task function or to a window and then search the node tree by name or type. The TaskClaim test
 * instead sends real requests to the fixture's server and runs frames until the answers have
 * changed the lists, the level and the level-up window. A last test needs no scene and reads the
 * header of every picture the sample tasks name.
 */
#include "TasksFixture.h"

#include "PopUps.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_FunctionAchievement.h"
#include "player/ZRN_FunctionTask.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerLevelUp.h"
#include "player/ZRN_RoleLevelItem.h"
#include "player/ZRN_TaskData.h"
#include "player/ZRN_TaskLayerAchievementMain.h"
#include "player/ZRN_TaskLayerMain.h"
#include "player/ZRN_TaskNodeAchievementUnit.h"
#include "player/ZRN_TaskNodeEntrance.h"
#include "player/ZRN_TaskNodeUnit.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"
#include "framework/windows/FilterSprite.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

using zrntest::SampleReward;
using zrntest::SampleTask;
using zrntest::SampleTasks;

namespace
{
// Opens the task window and offers searches over the node tree. A frame given to m_pTasks changes
// the stored lists, while one given to the window tests just its reaction, so a test picks the
// receiver by what it wants to check.
class TaskWindow : public TasksFixture
{
protected:
    // Enters the task function with the lists; its window.
    ZRN_TaskLayerMain* open(const std::vector<SampleTask> (&lists)[5], uint16_t points)
    {
        // The level and the lists are in place before the function is entered, so the window is
        // built from them. The result is null when entering fails or another window is current,
        // and callers have to assert on it.
        pushRoleLevel(99);
        deliver(m_pTasks, taskInfo(lists, points));
        if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionTask::kFunctionType, nullptr, nullptr,
                                                                nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_TaskLayerMain*>(m_pScene->getCurrentFunctionWindow());
    }

    // The reward pop-ups under the node, and the reward icons each holds.
    static void rewardPopUps(engine::Node* node, std::vector<size_t>& icons)
    {
        // The search does not go below a pop-up it has found, so each one adds a single number:
        // {1} means one pop-up with one icon, and an empty vector means no pop-up.
        if (dynamic_cast<ZRN_LayerIconRewardMore*>(node))
        {
            icons.push_back(count<ZRN_IconNodeBase>(node));
            return;
        }
        for (engine::Node* child : node->getChildren())
            rewardPopUps(child, icons);
    }
    template <class T> static size_t count(engine::Node* node)
    {
        // The node itself is counted as well as everything below it, so a pop-up passed in as the
        // root would add 1 to its own count.
        size_t n = dynamic_cast<T*>(node) ? 1 : 0;
        for (engine::Node* child : node->getChildren())
            n += count<T>(child);
        return n;
    }
    std::vector<size_t> rewardPopUps() const
    {
        std::vector<size_t> icons;
        // Starting at the scene finds pop-ups on whatever layer they were placed; where they
        // belong is checked separately with count on that layer.
        rewardPopUps(m_pScene, icons);
        return icons;
    }

    bool visible(engine::Node* root, const char* name) const
    {
        // A missing name is reported as a failure of its own, because the false returned for it
        // would otherwise satisfy an EXPECT_FALSE. Just the node's own flag is read, so a node
        // under a hidden parent can still count as visible.
        engine::Node* node = findByName(root, name);
        EXPECT_NE(node, nullptr) << name;
        return node && node->isVisible();
    }
};

TEST_F(TaskWindow, DailyPageShowsTheFirstFourBoxesByStatusAndTheWeeklyPageTakesTheirPlace)
{
    std::vector<SampleTask> lists[5];
    lists[1] = {task(1, 2), task(2, 3)};
    // One box for each state: claimed, claimable and in progress, then status 1, which looks like
    // in progress. The fifth is claimable but has no place on the page. The desc of a box is the
    // number of points shown as its need.
    lists[3] = {task(41, 4), task(42, 3), task(43, 2), task(44, 1), task(45, 3)};
    lists[3][0].desc = "20";
    lists[4] = {task(51, 2)};
    ZRN_TaskLayerMain* window = open(lists, 45);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPage(), 1);
    EXPECT_EQ(window->getTableView()->getCellsInUse().size(), 2u);
    EXPECT_EQ(static_cast<engine::Label*>(findByName(window, "active_point"))->getString(), "45");
    EXPECT_EQ(static_cast<engine::Label*>(findByName(window, "need1"))->getString(), "20");

    // Claimed: the grey menu item without glow; claimable: enabled with glow; in progress: only
    // the closed box.
    EXPECT_TRUE(visible(window, "box1"));
    EXPECT_FALSE(static_cast<engine::MenuItem*>(findByName(window, "box1"))->isEnabled());
    // The disabled picture is the normal one through the grey filter.
    auto* box1 = static_cast<engine::MenuItemImage*>(findByName(window, "box1"));
    auto* grey = dynamic_cast<FilterSprite*>(box1->getDisabledImage());
    ASSERT_NE(grey, nullptr);
    // Comparing texture and rectangle shows that both images cut the same picture from the same
    // sheet, so the grey look must come from the filter matrix. An identity matrix would leave the
    // colours unchanged.
    const engine::SpriteFrame* normal = static_cast<engine::Sprite*>(box1->getNormalImage())->getSpriteFrame();
    ASSERT_NE(grey->getSpriteFrame(), nullptr);
    EXPECT_EQ(grey->getSpriteFrame()->getTexture(), normal->getTexture());
    EXPECT_EQ(grey->getSpriteFrame()->getRect(), normal->getRect());
    EXPECT_FALSE(grey->getFilterMat().isIdentity()) << "the grey matrix";
    EXPECT_FALSE(visible(window, "box1_glow"));
    EXPECT_FALSE(visible(window, "box1_closed"));
    EXPECT_TRUE(visible(window, "box2"));
    EXPECT_TRUE(static_cast<engine::MenuItem*>(findByName(window, "box2"))->isEnabled());
    EXPECT_TRUE(visible(window, "box2_glow"));
    // The tag carries the task id, which is how a click on the box finds its task.
    EXPECT_EQ(findByName(window, "box2")->getTag(), 42);
    EXPECT_FALSE(visible(window, "box3"));
    EXPECT_TRUE(visible(window, "box3_closed"));
    EXPECT_TRUE(visible(window, "box4_closed"));

    // Taken before the switch, because the table grows on the weekly page by the height of the
    // hidden box area. Coming back must give exactly this value again, or the table would change
    // size with every switch.
    const float dailyHeight = window->getTableView()->getViewSize().height;
    window->onWeekTaskClicked(nullptr);
    EXPECT_EQ(window->getPage(), 2);
    EXPECT_FALSE(visible(window, "daily_box"));
    EXPECT_FLOAT_EQ(window->getTableView()->getViewSize().height,
                    dailyHeight + findByName(window, "daily_box_size")->getContentSize().height);
    EXPECT_EQ(window->getTableView()->getCellsInUse().size(), 1u);
    // The tab of the current page is the disabled one, so the daily tab can be clicked here and
    // the weekly one cannot.
    EXPECT_TRUE(static_cast<engine::MenuItem*>(findByName(window, "daily_tab"))->isEnabled());
    EXPECT_FALSE(static_cast<engine::MenuItem*>(findByName(window, "week_tab"))->isEnabled());
    window->onDailyTaskClicked(nullptr);
    EXPECT_TRUE(visible(window, "daily_box"));
    EXPECT_FLOAT_EQ(window->getTableView()->getViewSize().height, dailyHeight);
}

TEST_F(TaskWindow, ClaimRepliesShowWhatTheyGaveAndRefusalsTheirText)
{
    std::vector<SampleTask> lists[5];
    lists[3] = {task(41, 4), task(42, 2)};
    ZRN_TaskLayerMain* window = open(lists, 0);
    ASSERT_NE(window, nullptr);

    // Activity points alone (template id 0): no pop-up, only the floating message.
    deliver(window, claimReply(4, 41, 4, {{8, 0, 20}}));
    EXPECT_TRUE(rewardPopUps().empty());
    EXPECT_EQ(floatingMessages(), std::vector<std::string>{"领取成功"});

    // The coins are listed as an icon on the detail layer; the points are not.
    deliver(window, claimReply(2, 1, 4, {{1, 0, 500}, {8, 0, 20}}));
    // Two rewards were given but one icon is expected: the 500 coins. The count on the detail
    // layer then shows that the pop-up hangs there.
    EXPECT_EQ(rewardPopUps(), std::vector<size_t>{1u});
    EXPECT_EQ(count<ZRN_LayerIconRewardMore>(detailLayer(m_pScene)), 1u);

    const std::pair<uint8_t, const char*> errors[] = {
        {1, "任务不存在"}, {2, "等级不足"}, {3, "参数错误"}, {4, "状态操作不正确"}, {5, "操作时发生不可预知的错误"}};
    for (const auto& [code, text] : errors)
    {
        deliver(window, zrntest::GameFrame{SampleTasks::kClaimError, 0, {code}});
        EXPECT_EQ(floatingMessages().back(), text);
    }
    // The size is compared because the last text alone could not show whether a message was added.
    // Code 9 has no text and must stay silent.
    const size_t shown = floatingMessages().size();
    deliver(window, zrntest::GameFrame{SampleTasks::kClaimError, 0, {9}});
    EXPECT_EQ(floatingMessages().size(), shown);

    // Boxes that cannot be claimed say why.
    engine::RefPtr<engine::Node> box = engine::Node::create();
    box->setTag(41);
    window->onBoxClicked(box.get());
    EXPECT_EQ(floatingMessages().back(), "已经领取过该活跃度奖励");
    box->setTag(42);
    window->onBoxClicked(box.get());
    EXPECT_EQ(floatingMessages().back(), "活跃度不足，无法领取奖励");
    box->setTag(77);
    const size_t before = floatingMessages().size();
    window->onBoxClicked(box.get());
    EXPECT_EQ(floatingMessages().size(), before);
    // A loading pop-up here would mean that one of the refused clicks had still started a claim.
    EXPECT_FALSE(PopUps::hasLoading());
}

TEST_F(TaskWindow, AchievementWindowListsClaimableAtTheTopOnBothPages)
{
    std::vector<SampleTask> lists[5];
    lists[2] = {task(31, 2), task(32, 3), task(33, 4), task(34, 3)};
    // Coins, two of an item, an item no template has and the activity points.
    lists[2][1].rewards = {{1, 0, 300}, {6, 1001, 2}, {6, 12, 2}, {8, 0, 5}};
    // The templates have to be loaded before the window is built, because the reward texts in its
    // rows come from them.
    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    pushRoleLevel(99);
    deliver(m_pTasks, taskInfo(lists, 0));
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionAchievement::kFunctionType, nullptr,
                                                                   nullptr, nullptr, true));
    auto* window = dynamic_cast<ZRN_TaskLayerAchievementMain*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(window, nullptr);
    // Claimed 33 comes first, then 31 in progress, then the claimable 34 and 32 with the greater
    // id first. The second page is expected to hold the same list.
    EXPECT_EQ(ids(window->getShownAchievements().data()), (std::vector<uint32_t>{33, 31, 34, 32}));
    window->onComplateClicked(nullptr);
    EXPECT_EQ(window->getPage(), 2);
    EXPECT_EQ(ids(window->getShownAchievements().data()), (std::vector<uint32_t>{33, 31, 34, 32}));

    // The row of a claimable achievement: claim button, progress and its rewards but the points.
    ZRN_TaskNodeAchievementUnit* row = nullptr;
    // Rows exist just for the cells in use, so the row is found by its task id and not by its
    // position in the list.
    for (engine::TableViewCell* cell : window->getTableView()->getCellsInUse())
        for (engine::Node* child : cell->getChildren())
            if (auto* unit = dynamic_cast<ZRN_TaskNodeAchievementUnit*>(child))
                if (unit->getTaskData()->getTaskID() == 32)
                    row = unit;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(visible(row, "reward_button"));
    EXPECT_FALSE(visible(row, "go"));
    // The templates' own texts, the coins' included.
    EXPECT_EQ(row->getRewardString(), "金币 x 300招募令 x 2");

    // Every reward that exists is listed on the window, without the floating message.
    deliver(window, claimReply(3, 32, 4, {{8, 0, 5}}));
    // The same kind of reward, points alone, gave no pop-up in the task window. Here it is listed,
    // and the pop-up hangs on the window itself instead of the detail layer.
    EXPECT_EQ(count<ZRN_LayerIconRewardMore>(window), 1u);
    EXPECT_TRUE(floatingMessages().empty());
    deliver(window, zrntest::GameFrame{SampleTasks::kClaimError, 0, {1}});
    // Error code 1 has its own text here; the task window shows "任务不存在" for the same code.
    EXPECT_EQ(floatingMessages().back(), "成就不存在");
}

TEST_F(TaskWindow, RowShowsTheButtonsOfItsStatusAlsoWhenReused)
{
    engine::RefPtr<ZRN_TaskNodeUnit> row = ZRN_TaskNodeUnit::create();
    ASSERT_NE(row, nullptr);
    // Only list 2 is filled, with one task per status. Status 7 is unknown and comes last, so that
    // there is an earlier state to keep.
    const std::vector<SampleTask> tasks[5] = {{}, {task(1, 4), task(2, 2), task(3, 3), task(4, 1), task(5, 7)}};
    deliver(m_pTasks, taskInfo(tasks, 0));
    // Puts the task with this id into the one shared row and lists the visible parts in a fixed
    // order. Buttons left over from the previous task would show up in the string, for example
    // "done" still standing after task 1 when task 2 is set.
    const auto state = [&](uint32_t id) {
        for (ZRN_TaskData* t : *m_pTasks->getList(2))
            if (t->getTaskID() == id)
                row->setData(t);
        std::string out;
        for (const char* name : {"progress", "go", "receive", "done"})
            if (visible(row.get(), name))
                out += std::string(out.empty() ? "" : " ") + name;
        return out;
    };
    EXPECT_EQ(state(1), "done");
    EXPECT_EQ(state(2), "progress go");
    EXPECT_EQ(state(3), "progress receive");
    EXPECT_EQ(state(4), "progress go");
    // An unknown status keeps what the row showed.
    EXPECT_EQ(state(5), "progress go");
}

TEST_F(TaskWindow, EntranceRedDotFollowsClaimableDailyTasksAndBoxesOnly)
{
    // The entrance is never added to a scene here, so the reference is what keeps it alive for the
    // whole test.
    engine::RefPtr<engine::Node> entrance = m_pTasks->createEntrance();
    ASSERT_NE(entrance, nullptr);
    engine::Node* flag = static_cast<ZRN_TaskNodeEntrance*>(entrance.get())->getNodeFlag();
    ASSERT_NE(flag, nullptr);
    std::vector<SampleTask> lists[5];
    lists[4] = {task(51, 3)};
    deliver(m_pTasks, taskInfo(lists, 0));
    // The store is updated first and the entrance gets its push afterwards, since it reads the
    // store when it refreshes. The push itself is empty: the flag has to come from the stored
    // lists. The weekly task 51 is claimable and still lights nothing.
    deliver(static_cast<ZRN_TaskNodeEntrance*>(entrance.get()), change(5, {}));
    EXPECT_FALSE(flag->isVisible());
    deliver(m_pTasks, change(4, {task(41, 3)}));
    deliver(static_cast<ZRN_TaskNodeEntrance*>(entrance.get()), change(4, {}));
    EXPECT_TRUE(flag->isVisible());
}

// Claims through the stand-in game server: its pushes keep the lists current, and the
// experience a claim gives levels the role up.
class TaskClaim : public ServerFixture
{
protected:
    // The base set-up has to run first, because the function manager is asked for the task
    // function right after it. The answers are installed before any test sends a request, and
    // m_book stays shared so that a test can read the server's side of the state.
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_pTasks = dynamic_cast<ZRN_FunctionTask*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionTask::kFunctionType));
        ASSERT_NE(m_pTasks, nullptr);
        m_book = SampleTasks::sample(1, 0, {100, 162, 231});
        SampleTasks::answer(m_server, m_book);
    }

    bool pumpUntil(const std::function<bool()>& done)
    {
        // The limit is real time and not a number of frames, because the answers arrive from
        // outside the frame loop. The short sleep gives the server time to work between frames. A
        // condition that already holds returns without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    ZRN_FunctionTask* m_pTasks = nullptr;
    std::shared_ptr<SampleTasks> m_book;
};

TEST_F(TaskClaim, ClaimGivesItsRewardsUpdatesTheListsAndTheLevelUpShowsWhatOpens)
{
    m_pTasks->onLoading();
    // The lists arrive some frames after the request, so the claim waits until the three daily
    // tasks are there.
    ASSERT_TRUE(pumpUntil([&] { return m_pTasks->getList(2)->size() == 3; }));
    ASSERT_EQ(ZRN_RoleData::getInstance()->getLevel(), 1u);

    // The sign-in task gives 150 experience and 20 activity points.
    ASSERT_TRUE(m_pTasks->send_task_operat(ZRN_FunctionTask::kOpClaim, 2001));
    // One claim has several effects that need not arrive in the same frame, so each is waited for
    // on its own before the values that depend on them are checked.
    ASSERT_TRUE(pumpUntil([&] { return ZRN_RoleData::getInstance()->getLevel() == 2; }));
    ASSERT_TRUE(pumpUntil([&] { return m_pTasks->getActivePoint() == 20; }));
    // The points open the first box, and the daily-task achievement counts the claim.
    ASSERT_TRUE(pumpUntil([&] { return m_pTasks->getActiveTaskByID(4001)->getStatus() == 3; }));
    ASSERT_TRUE(pumpUntil([&] { return m_pTasks->getList(3)->back()->getTriggerNum() == 1; }));
    // The task is looked up by id because the claim has re-sorted the daily list; as the claimed
    // one it must now stand at the front.
    ZRN_TaskData* claimed = nullptr;
    for (ZRN_TaskData* t : *m_pTasks->getList(2))
        if (t->getTaskID() == 2001)
            claimed = t;
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->getStatus(), 4);
    EXPECT_EQ(m_pTasks->getList(2)->front(), claimed);

    ZRN_RoleLayerLevelUp* levelUp = nullptr;
    for (engine::Node* child : detailLayer(m_pScene)->getChildren())
        if (auto* window = dynamic_cast<ZRN_RoleLayerLevelUp*>(child))
            levelUp = window;
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(findByName(levelUp, "level"))->getString(), "2");
    std::vector<uint32_t> rows;
    for (ZRN_RoleLevelItem* row : levelUp->getShownRows())
        rows.push_back(row->getId());
    EXPECT_EQ(rows, (std::vector<uint32_t>{1, 2, 3}));

    // A second claim of the same task is refused by the server.
    const size_t errors = m_server.framesOf(SampleTasks::kClaim).size();
    ASSERT_TRUE(m_pTasks->send_task_operat(ZRN_FunctionTask::kOpClaim, 2001));
    ASSERT_TRUE(m_server.waitForFrames(SampleTasks::kClaim, errors + 1, std::chrono::seconds(5)));
    // This reads the level in the server's book, not the client's copy, so it shows what the
    // server itself made of the refused claim.
    EXPECT_EQ(m_book->level(), 2);
}
} // namespace

// The rows load a task's icon as a picture file into a 100 x 100 area beside its name: what the
// stand-in server names must be a shipped picture of that size, not some other screen's.
TEST(TaskIcons, EveryStandInTaskNamesAShippedPictureThatFitsTheRow)
{
    const auto book = SampleTasks::sample(23, 0, {100, 162, 231});
    size_t checked = 0;
    for (uint8_t list = 1; list <= 5; ++list)
        for (const SampleTask& task : book->list(list))
        {
            // Adds the task's name and icon path to any failure below, since the assertions alone
            // would not tell which picture is wrong.
            SCOPED_TRACE(task.name + ": " + task.icon);
            ++checked;
            std::ifstream file(std::string(ZRN_RESOURCES_DIR) + "/" + task.icon, std::ios::binary);
            ASSERT_TRUE(file.good());
            // A PNG starts with an 8-byte signature, followed by the length and type of the IHDR
            // chunk at 4 bytes each. Width and height therefore stand at offsets 16 and 20, and 24
            // bytes are enough without decoding the image.
            unsigned char header[24] = {};
            file.read(reinterpret_cast<char*>(header), sizeof header);
            ASSERT_EQ(file.gcount(), 24);
            // The first signature byte is not a letter, so the readable part is compared from
            // offset 1.
            ASSERT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
            // PNG numbers are big-endian: the bytes 0, 0, 1, 0 give 256. Each byte is widened to
            // uint32_t before the shift, because a promoted int could overflow when a high byte is
            // moved up by 24 bits.
            const auto big = [&](int at) {
                return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
                       header[at + 3];
            };
            // The bound is an upper one, so smaller pictures pass too. EXPECT is used here so that
            // a bad width does not hide a bad height.
            EXPECT_LE(big(16), 100u);
            EXPECT_LE(big(20), 100u);
        }
    // Without this count an empty book would pass, because the loops would have nothing to check.
    EXPECT_GE(checked, 8u);
}

/*
 * Checks which rows of the level table are chosen around a new level and how the level-up window
 * shows them. The cases replace the process-wide table with a small fixture, ask it for rows by
 * level and VIP level, and compare the ids in order. The last test goes the whole way: a level
 * push opens the window, its cells show a button or an opening level, and entering a row hands the
 * row's parameter to the function it names.
 */
#include "TasksFixture.h"

#include "TestFunction.h"
#include "adventure/ZRN_AbsolvedEntry.h"
#include "framework/app/ZRN_SceneMain.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleLayerLevelUp.h"
#include "player/ZRN_RoleLevelOpenManager.h"
#include "player/ZRN_RoleNodeLevelUp.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

namespace
{
// The table is kept for the process: the fixture's own level push may have read the shipped one.
void useLevelTable()
{
    // Destroying the instance makes the next getInstance read the table again, this time through
    // the paths set below. The fixture folder comes first, so its table wins over one of the same
    // name in the resources.
    ZRN_RoleLevelOpenManager::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths({ZRN_TESTS_DIR "/player_tasks/fixtures/", ZRN_RESOURCES_DIR "/"});
}

std::vector<uint32_t> pickIds(uint32_t level, uint32_t vip)
{
    ZRN_RoleLevelOpenManager::Rows rows;
    ZRN_RoleLevelOpenManager::getInstance()->pick(rows, level, vip);
    std::vector<uint32_t> ids;
    for (const ZRN_RoleLevelItem* row : rows)
        ids.push_back(row->getId());
    return ids;
}

struct PickCase
{
    const char* name;
    uint32_t level;
    uint32_t vip;
    std::vector<uint32_t> ids;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << c.name;
}

// Each case holds the level, the VIP level and the expected ids in display order, at most three.
// At 45 one row is still ahead (6), so 4 and 5 from below fill the two free places in front of it;
// at 15 two rows are ahead (2 and 4), so one place is left for row 1.
const PickCase kPickCases[] = {
    // Nothing above: the highest eligible rows below, highest first; the level's own rows not.
    {"HighestLevelShowsWhatOpenedLast", 50, 0, {5, 4, 2}},
    {"AboveEveryRow", 60, 0, {6, 5, 4}},
    // The level's rows, then the next ones; the row without vip is never chosen by level.
    {"NowThenFuture", 20, 0, {2, 4, 5}},
    // Nothing eligible: the rows below fill in from the front without the VIP test.
    {"NoneEligibleTakesThePast", 20, 5, {1}},
    {"OnlyFuture", 5, 0, {1, 2, 4}},
    {"LastPastRowLeadsTheFuture", 15, 0, {1, 2, 4}},
    {"PastRowWithoutVipIsShown", 25, 0, {3, 4, 5}},
    {"PastFillsWhatFutureLeaves", 45, 0, {4, 5, 6}},
};

class LevelPick : public TasksFixture, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(LevelPick, ChoosesAroundTheNewLevel)
{
    useLevelTable();
    EXPECT_EQ(pickIds(GetParam().level, GetParam().vip), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelPick, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST_F(TasksFixture, LevelTableReadsItsRowsAndAMissingFileLeavesItEmpty)
{
    useLevelTable();
    const ZRN_RoleLevelOpenManager::Rows& rows = ZRN_RoleLevelOpenManager::getInstance()->getRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(1)->getLevel(), 20u);
    EXPECT_EQ(rows.at(1)->getFunctionId(), 103);
    EXPECT_EQ(rows.at(1)->getParam(), 2u);
    EXPECT_TRUE(rows.at(1)->isShowEnter());
    EXPECT_TRUE(rows.at(2)->isShowEnable());
    EXPECT_EQ(rows.at(2)->getVipLevel(), 0u);
    EXPECT_FALSE(rows.at(3)->isShowEnter());
    EXPECT_FALSE(rows.at(3)->isShowEnable());
    EXPECT_EQ(rows.at(5)->getFunctionId(), 0);

    ZRN_RoleLevelOpenManager::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths({ZRN_TESTS_DIR "/player_tasks/no-such-folder/"});
    // The default root is moved as well, so the shipped table cannot be found there and the empty
    // result really comes from a missing file.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/player_tasks/no-such-folder/");
    EXPECT_TRUE(ZRN_RoleLevelOpenManager::getInstance()->getRows().empty());
    EXPECT_TRUE(pickIds(20, 0).empty());
}

TEST_F(TasksFixture, LevelUpRowsShowTheirStateAndTheCampaignRowEntersWithItsMode)
{
    useLevelTable();
    auto* campaign = addFunction(103, Kind::None);
    int defaultType = -1;
    // The value is copied out inside the hook, so the check does not depend on how long the entry
    // lives. -1 means the hook never ran, -2 that it ran without data.
    campaign->m_windowHook = [&] {
        defaultType = campaign->m_pLastData ? static_cast<ZRN_AbsolvedEntry*>(campaign->m_pLastData)->defaultType : -2;
    };
    // The level push itself shows the window on the detail layer.
    pushRoleLevel(20);
    ZRN_RoleLayerLevelUp* window = nullptr;
    for (engine::Node* child : detailLayer(m_pScene)->getChildren())
        if (auto* levelUp = dynamic_cast<ZRN_RoleLayerLevelUp*>(child))
            window = levelUp;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(findByName(window, "preLevel"))->getString(), "1");
    EXPECT_EQ(static_cast<engine::Label*>(findByName(window, "level"))->getString(), "20");

    // Rows 2, 4 and 5: open now with its button; opening at 30 and 40 with their levels.
    const char* holders[] = {"row1", "row2", "row3"};
    std::vector<std::string> states;
    for (const char* holder : holders)
    {
        engine::Node* row = findByName(window, holder);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->getChildren().size(), 1u);
        auto* cell = dynamic_cast<ZRN_RoleNodeLevelUp*>(row->getChildren().at(0));
        ASSERT_NE(cell, nullptr);
        auto* enable = static_cast<engine::Label*>(findByName(cell, "enable"));
        // Button and label are joined into one string, so a row that wrongly showed both would
        // read "button30级开启" and fail the comparison.
        states.push_back(std::string(findByName(cell, "enter")->isVisible() ? "button" : "") +
                         (enable->isVisible() ? enable->getString() : ""));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"button", "30级开启", "40级开启"}));

    // The first shown row is row 2, with function 103 and parameter 2, which is why 2 is expected
    // as the mode.
    window->onEnterCallBack(window->getShownRows().at(0));
    EXPECT_EQ(defaultType, 2);
    EXPECT_EQ(currentFunction(), 103);
    EXPECT_EQ(window->getParent(), nullptr);
}

/*
 * Checks the experience percentage, which is found by taking the needs of the levels one after
 * another off the player's total. Each case loads its own level table, delivers a full record with
 * the given experience and top level, and reads the percentage back. The table singleton is
 * destroyed after each case, because the next one may use another folder.
 */
#include "RoleFixture.h"

#include "framework/tables/ZRN_LocalConfig.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ExpCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Level table folder under fixtures/.
    const char* table;
    // The total over all levels, not the part within the current one: 150 against rows of 100 and
    // 200 leaves 50 of 200, which is 25 percent.
    uint64_t exp;
    // Only rows below this level count. With 3, levels 1 and 2 need 300 together, so 400 is
    // already full; 0 and 1 leave no row to fill.
    uint16_t maxLevel;
    // A missing row ends the table: in "gap" 250 leaves 150 of level 2's 200, which is 75, while
    // 350 is past both rows and gives 100.
    float percent;
};

class ExpPercent : public RoleFixture, public ::testing::WithParamInterface<ExpCase>
{
protected:
    void destroyExtraSingletons() override
    {
        ZRN_LocalConfig::destroyInstance();
        RoleFixture::destroyExtraSingletons();
    }
};

TEST_P(ExpPercent, RestsOnTheExperienceAloneAgainstTheLevelRows)
{
    const ExpCase& c = GetParam();
    engine::FileUtils::getInstance()->setSearchPaths({std::string(ZRN_TESTS_DIR "/player_role/fixtures/") + c.table + "/"});
    ZRN_LocalConfig::getInstance()->load();
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.exp = c.exp;
    player.maxLevel = c.maxLevel;
    // The level itself plays no part.
    player.level = 1;
    deliverRecord(player);
    EXPECT_FLOAT_EQ(ZRN_RoleData::calcExpPrecent(), c.percent);
}

// Rows of "full": 100, 200, 300, 400 for levels 1 to 4; "gap" lacks level 3; "zero" has a
// level 2 that needs nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpPercent,
    ::testing::Values(ExpCase{"Start", "full", 0, 5, 0.f}, ExpCase{"HalfOfLevel1", "full", 50, 5, 50.f},
                      ExpCase{"ExactSumStartsTheNextLevelAtZero", "full", 100, 5, 0.f},
                      ExpCase{"QuarterOfLevel2", "full", 150, 5, 25.f},
                      ExpCase{"AlmostThroughLevel4", "full", 999, 5, 99.75f},
                      ExpCase{"AllLevelsBelowTheTopDone", "full", 1000, 5, 100.f},
                      ExpCase{"MoreThanTheTable", "full", 50000, 5, 100.f},
                      ExpCase{"TopLevelCapsTheWalk", "full", 400, 3, 100.f},
                      ExpCase{"MaxLevelZeroIsFull", "full", 0, 0, 100.f},
                      ExpCase{"MaxLevelOneIsFull", "full", 0, 1, 100.f},
                      ExpCase{"MissingRowEndsTheTable", "gap", 350, 6, 100.f},
                      ExpCase{"RowsBeforeAGapStillCount", "gap", 250, 6, 75.f},
                      ExpCase{"RowNeedingNothingEndsTheTable", "zero", 100, 5, 100.f}),
    [](const ::testing::TestParamInfo<ExpCase>& info) { return std::string(info.param.name); });
}

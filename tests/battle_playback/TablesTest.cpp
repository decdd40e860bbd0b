/*
 * Checks the battle's lookup tables: action timings, pauses between kinds of action, and asset
 * paths. Small fixture files pin down the rules for duplicates, absent attributes, unknown ids and
 * files that cannot be loaded. One test goes through the data centre instead and holds the shipped
 * action table against the steps of generated records.
 */
#include "BattleFixture.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_SkillAction.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"

#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
class TablesTest : public BattleFixture
{
};
} // namespace

TEST_F(TablesTest, TimingActionsKeepTheirFirstDefinitionAndEffectsInFileOrder)
{
    ZRN_ActionData* table = ZRN_ActionData::getInstance();
    ASSERT_TRUE(table->loadAction(fixturePath("battle_action.xml")));
    // The fixture defines id 7 more than once, and the definition read first must win.
    const auto first = table->getActionByID(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getActionName(), "first");
    EXPECT_FLOAT_EQ(first->getActionTime(), 2.0f);
    EXPECT_EQ(first->getActionType(), 7);
    EXPECT_FLOAT_EQ(first->getHandsUpTime(), 0.5f);
    // The count is asserted because the checks below index the list up to 2.
    ASSERT_EQ(first->getEffects().size(), 3u);
    const ZRN_ActionEffect& a = *first->getEffects()[0];
    EXPECT_EQ(a.getEffectName(), "eff_a.ccbi");
    EXPECT_FLOAT_EQ(a.getEffectTime(), 0.4f);
    EXPECT_FLOAT_EQ(a.getEffectStartTime(), 0.1f);
    EXPECT_EQ(a.getSound(), "a.mp3");
    EXPECT_TRUE(a.getisMove()); // "1"
    EXPECT_EQ(a.getEffectType(), 1);
    EXPECT_TRUE(a.getFlip());
    EXPECT_TRUE(first->getEffects()[1]->getisMove()); // "true"
    EXPECT_FALSE(first->getEffects()[1]->getFlip());
    // An effect without attributes reads as empty strings, zero time and no movement.
    const ZRN_ActionEffect& bare = *first->getEffects()[2];
    EXPECT_EQ(bare.getEffectName(), "");
    EXPECT_EQ(bare.getSound(), "");
    EXPECT_FLOAT_EQ(bare.getEffectTime(), 0.f);
    EXPECT_FALSE(bare.getisMove());
    // An action without effects is still found and has an empty list, while an unknown id gives
    // null.
    EXPECT_TRUE(table->getActionByID(1)->getEffects().empty());
    EXPECT_EQ(table->getActionByID(99), nullptr);

    // A failed load also drops what was loaded before, so id 1 is gone afterwards.
    EXPECT_FALSE(table->loadAction(fixturePath("missing.xml")));
    EXPECT_EQ(table->getActionByID(1), nullptr);
}

TEST_F(TablesTest, PausesGoByTheOrderedPairOfKindsAndSurviveAMissingFile)
{
    ZRN_ActionData* table = ZRN_ActionData::getInstance();
    ASSERT_TRUE(table->loadActionTime(fixturePath("actiontime.xml")));
    EXPECT_FLOAT_EQ(table->getActionDelayTimeByType(2, 5), 0.3f); // first of two
    // The order of the pair matters: 2 then 5 pauses for 0.3 s, but 5 then 2 has no entry and
    // gives 0.
    EXPECT_FLOAT_EQ(table->getActionDelayTimeByType(5, 2), 0.f);
    EXPECT_FLOAT_EQ(table->getActionDelayTimeByType(1, 2), 0.3f);
    // Unlike loadAction, a failed load here keeps the earlier pauses.
    EXPECT_FALSE(table->loadActionTime(fixturePath("missing.xml")));
    EXPECT_FLOAT_EQ(table->getActionDelayTimeByType(2, 5), 0.3f);
}

TEST_F(TablesTest, TheDataCentreLoadsTheShippedTablesThatGeneratedRecordsName)
{
    // Any existing table is destroyed first, so the instance found below must come from
    // loadNativeData.
    ZRN_ActionData::destroyInstance();
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    ASSERT_TRUE(ZRN_ActionData::hasInstance());
    ASSERT_TRUE(ZRN_AssetsManager::hasInstance());
    EXPECT_FALSE(ZRN_AssetsManager::getInstance()->getWuDangLiLianBattleBackground().empty());

    std::set<int> ids;
    for (uint32_t seed = 1; seed <= 20; ++seed)
        for (const zrntest::BattleStep& step : sampleRecord(3, seed).steps)
            if (step.type != zrntest::BattleSteps::kNextRound && step.type != zrntest::BattleSteps::kNextWave)
                ids.insert(step.actionId);
    // Requiring at least 8 different ids keeps the loop below from passing on an empty or tiny
    // sample.
    EXPECT_GE(ids.size(), 8u);
    for (int id : ids)
        EXPECT_NE(ZRN_ActionData::getInstance()->getActionByID(static_cast<uint16_t>(id)), nullptr) << id;

    ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyAllNativateData();
    EXPECT_FALSE(ZRN_ActionData::hasInstance());
    EXPECT_FALSE(ZRN_AssetsManager::hasInstance());
}

TEST_F(TablesTest, AssetsKeepTheFirstPathOfAnIdAndModesWithoutAnIdUseZero)
{
    ZRN_AssetsManager* assets = ZRN_AssetsManager::getInstance();
    // The table reads its one file; a fixture of the same name replaces it here.
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZRN_TESTS_DIR) + "/battle_playback/fixtures/root", true);
    // Lookups cached before the path was added could still lead to the shipped file, so they are
    // dropped before load().
    engine::FileUtils::getInstance()->purgeCachedEntries();
    ASSERT_TRUE(assets->load());
    EXPECT_EQ(assets->getAssetById(3), "bg/arena.png");
    EXPECT_EQ(assets->getWuLingDaHuiBattleBackground(), "bg/arena.png");
    EXPECT_EQ(assets->getQianRuGongTingBattleBackground(), "bg/palace.png"); // the first has no "res"
    EXPECT_EQ(assets->getWeiJiaoMoWangBattleBackground(), "");             // id 9 is not listed
    EXPECT_EQ(assets->getDiYuQingBingBattleBackground(), "bg/zero.png");   // no attribute: id 0
    EXPECT_EQ(assets->getAssetById(77), "");
    // destroy() empties the table but leaves the object usable, so the same pointer can be asked
    // again.
    assets->destroy();
    EXPECT_EQ(assets->getAssetById(3), "");
}

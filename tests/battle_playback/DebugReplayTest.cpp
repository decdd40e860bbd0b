/*
 * Writes battle records to the path the debug replay reads from, and checks which scene comes
 * back. A good record, saved by the client's own code, has to give a battle that plays through to
 * its result layer and then returns to the scene it started from. A missing or unreadable record
 * has to give a plain scene and leave the scene stack alone. The file must be written before
 * battle_record is called, since that call does the loading.
 */
#include "BattleFixture.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultLayerBase.h"
#include "framework/app/BuildSettings.h"
#include "framework/app/NSCodeDebug.h"

#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
class DebugReplayTest : public BattleFixture
{
protected:
    void saveRecord(const std::string& text)
    {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, NSCodeDebug::battleRecordPath()));
    }
};
} // namespace

TEST_F(DebugReplayTest, ASavedRecordIsPlayedToItsEndAndLeft)
{
    // This record was read from its wire form and serves as the reference for the one that
    // battle_record reads back from text.
    const auto record = readRecord(sampleRecord(2, 5));
    std::ostringstream text;
    record->save(text);
    saveRecord(text.str());
    engine::Scene* base = director()->getRunningScene();

    auto* battle = dynamic_cast<ZRN_BattleScene*>(NSCodeDebug::battle_record());
    ASSERT_NE(battle, nullptr);
    // The step index is read after the battle has left the stack, so the scene is kept alive here.
    engine::RefPtr<ZRN_BattleScene> keep = battle;
    ZRN_BattleInfo* info = battle->getBattleInfo();
    EXPECT_EQ(info->getBattleType(), BattleType_Normal);
    EXPECT_TRUE(info->getCanSkipBattle());
    EXPECT_EQ(info->getButtomText(), "战斗demo");
    ASSERT_EQ(info->getBattleData()->getActionCount(), record->getActionCount());
    EXPECT_EQ(info->getBattleData()->getActionByIndex(0)->getType(), record->getActionByIndex(0)->getType());

    // The test pushes nothing itself: battle_record has already handed the scene to the director,
    // and the switch follows within a few frames.
    ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == battle; }, 5));
    // The texts go up when the playback starts, after 0.8 s.
    ASSERT_TRUE(runUntil([&] { return battle->getStepIndex() > 0; }, 60 * 30));
    auto* top = dynamic_cast<engine::Label*>(findNode(battle->getBattleLayer(), "top"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getString(), std::string(BuildSettings::kDebugPlayerName));
    // The debug scene ends on the challenge result; its button leaves.
    ZRN_ResultLayerBase* result = nullptr;
    // The condition also stores the layer it finds in result, which the close call below uses.
    ASSERT_TRUE(runUntil(
        [&] {
            for (engine::Node* child : battle->getRootNode()->getChildren())
                if ((result = dynamic_cast<ZRN_ResultLayerBase*>(child)))
                    return true;
            return false;
        },
        60 * 60 * 10));
    EXPECT_NE(battle->getResultWinProxy(), nullptr);
    result->goClose();
    ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == base; }, 60 * 5));
    EXPECT_GE(battle->getStepIndex(), record->getActionCount()); // every step was read
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DebugReplayTest, AMissingOrMalformedRecordGivesAnEmptyScene)
{
    // Nothing has been saved yet in this test, so this call covers the missing file.
    engine::Scene* empty = NSCodeDebug::battle_record();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(dynamic_cast<ZRN_BattleScene*>(empty), nullptr);
    // The first two lines are valid numbers, so reading begins well and fails only at the third.
    saveRecord("1\n2\nnot a number\n");
    empty = NSCodeDebug::battle_record();
    EXPECT_EQ(dynamic_cast<ZRN_BattleScene*>(empty), nullptr);
    runFrames(2);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

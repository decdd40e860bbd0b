/*
 * Pins down the two voice lists, function and battle, and how each kind plays. A new function
 * voice stops the one before it, while a battle voice neither stops anything nor takes that place.
 * The tests get a loaded table and an empty call record from voices(), and the playing ones then
 * compare the record with what they asked for.
 */
#include "AudioFixture.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_SystemAudio.h"

#include "platform/FileUtils.h"

#include <gtest/gtest.h>

namespace
{

class RoleSoundTest : public AudioFixture
{
protected:
    ZRN_RoleSoundSystem* voices()
    {
        // Creating the audio system first puts any back-end calls this causes ahead of clearCalls,
        // out of the tests' counts.
        ZRN_Singleton<ZRN_SystemAudio>::getInstance();
        ZRN_RoleSoundSystem* voices = ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance();
        EXPECT_TRUE(voices->load());
        clearCalls();
        return voices;
    }
};

TEST_F(RoleSoundTest, TableReadsBothListsKeepingTheFirstEntryAndSkippingThoseWithoutPath)
{
    ZRN_RoleSoundSystem* table = voices();
    EXPECT_EQ(table->getFunctionSound(1), "sound/v1.wav");
    EXPECT_EQ(table->getFunctionSound(2), "sound/v2.wav");
    EXPECT_EQ(table->getFunctionSound(3), "") << "a battle voice is not a function voice";
    EXPECT_EQ(table->getFunctionSound(4), "");
    EXPECT_EQ(table->getBattleSound(3), "sound/v3.wav");
    EXPECT_EQ(table->getBattleSound(1), "");
    table->destroy();
    EXPECT_EQ(table->getFunctionSound(1), "");
    EXPECT_EQ(table->getBattleSound(3), "");

    // With the root moved to a directory that has no table, the load has to fail.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
    EXPECT_FALSE(table->load());
}

TEST_F(RoleSoundTest, ANewFunctionVoiceCutsOffThePreviousOneAndAMissingOneLeavesItPlaying)
{
    ZRN_RoleSoundSystem* table = voices();
    ASSERT_TRUE(table->playFunctionSound(1));
    ASSERT_EQ(callsOf("playEffect").size(), 1u);
    // The id ties a later stopEffect to this very playback, which the path alone could not do.
    const unsigned first = callsOf("playEffect")[0].id;
    EXPECT_EQ(fileName(callsOf("playEffect")[0].path), "v1.wav");
    EXPECT_FALSE(callsOf("playEffect")[0].loop);

    // Id 9 has no function voice, so the call fails without stopping voice 1.
    EXPECT_FALSE(table->playFunctionSound(9));
    EXPECT_TRUE(callsOf("stopEffect").empty());

    ASSERT_TRUE(table->playFunctionSound(2));
    ASSERT_EQ(callsOf("stopEffect").size(), 1u);
    EXPECT_EQ(callsOf("stopEffect")[0].id, first);
    ASSERT_EQ(callsOf("playEffect").size(), 2u);
    EXPECT_EQ(fileName(callsOf("playEffect")[1].path), "v2.wav");
}

TEST_F(RoleSoundTest, BattleVoicesPlayOnceAndStopNothing)
{
    ZRN_RoleSoundSystem* table = voices();
    ASSERT_TRUE(table->playFunctionSound(1));
    EXPECT_TRUE(table->playBattleSound(3));
    EXPECT_FALSE(table->playBattleSound(1));
    ASSERT_EQ(callsOf("playEffect").size(), 2u);
    EXPECT_EQ(fileName(callsOf("playEffect")[1].path), "v3.wav");
    EXPECT_TRUE(callsOf("stopEffect").empty());
    // The function voice is still the one a new function voice stops.
    ASSERT_TRUE(table->playFunctionSound(2));
    ASSERT_EQ(callsOf("stopEffect").size(), 1u);
    EXPECT_EQ(callsOf("stopEffect")[0].id, callsOf("playEffect")[0].id);
}

TEST_F(RoleSoundTest, VoicesHonourTheSoundSwitch)
{
    ZRN_RoleSoundSystem* table = voices();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->enableSound(false);
    // True although nothing sounds: the result says that the voice was found, not that it was
    // heard.
    EXPECT_TRUE(table->playFunctionSound(1));
    EXPECT_TRUE(table->playBattleSound(3));
    EXPECT_TRUE(callsOf("playEffect").empty());
}

} // namespace

/*
 * Follows the audio system from its stored switches to the calls that reach the back end. audio()
 * creates the singleton when needed and loads its table; the tests then play, stop and switch, and
 * compare the back end's record with the ids and handles the system reports. Music is tracked by
 * its id, effects by the handle of the last one played by id. The settings outlive the singleton,
 * which is how a later run is imitated.
 */
#include "AudioFixture.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_SystemAudio.h"

#include "audio/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

using engine::Settings;

namespace
{

class SystemAudioTest : public AudioFixture
{
protected:
    // Loads on each call, not just the first, so a test that wants another resource root has to
    // set it before calling this.
    ZRN_SystemAudio* audio()
    {
        ZRN_SystemAudio* audio = ZRN_Singleton<ZRN_SystemAudio>::getInstance();
        audio->load();
        return audio;
    }
    // A later run: the first-run mark is set and the switches are stored.
    void storeSwitches(bool music, bool sound)
    {
        Settings::getInstance()->setStringForKey(ZRN_SystemAudio::kKeyFirstSetting, "NO");
        Settings::getInstance()->setBoolForKey(ZRN_SystemAudio::kKeyMusic, music);
        Settings::getInstance()->setBoolForKey(ZRN_SystemAudio::kKeySound, sound);
    }
};

TEST_F(SystemAudioTest, FirstRunSwitchesBothOnAndMarksTheRunAndSetsTheVolumes)
{
    // Literal keys instead of the class's constants: a renamed key, which would leave stored
    // switches unread, fails here.
    ASSERT_FALSE(Settings::getInstance()->hasKey("FirstSetting"));
    ZRN_SystemAudio* sound = audio();
    EXPECT_TRUE(sound->getMusicEnable());
    EXPECT_TRUE(sound->getSoundEnable());
    // -1 stands for no music, since 0 is the id of a real track.
    EXPECT_EQ(sound->getCurrentMusicId(), -1);
    EXPECT_EQ(Settings::getInstance()->getStringForKey("FirstSetting"), "NO");
    EXPECT_TRUE(Settings::getInstance()->getBoolForKey("music"));
    EXPECT_TRUE(Settings::getInstance()->getBoolForKey("sound"));
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.8f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.9f);
}

TEST_F(SystemAudioTest, LaterRunsReadTheStoredSwitches)
{
    struct Case
    {
        bool music, sound;
    };
    // Both on is left out because a first run gives that too, so it would not show that the stored
    // values were read.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}})
    {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        storeSwitches(c.music, c.sound);
        // The old instance has to go, or its switches would still be those of the case before.
        ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
        EXPECT_EQ(audio()->getMusicEnable(), c.music);
        EXPECT_EQ(audio()->getSoundEnable(), c.sound);
    }
}

TEST_F(SystemAudioTest, TableMapsIdsToFilesKeepingTheFirstOfARepeatedId)
{
    ZRN_SystemAudio* sound = audio();
    EXPECT_EQ(sound->getAudioFile(0), "sound/a.wav");
    EXPECT_EQ(sound->getAudioFile(2), "sound/b.wav");
    EXPECT_EQ(sound->getAudioFile(99), "");

    // A table that cannot be read leaves the loaded one; destroy empties it.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
    // True although nothing could be read this time, so the result does not tell a fresh read from
    // a kept table.
    EXPECT_TRUE(sound->load());
    EXPECT_EQ(sound->getAudioFile(2), "sound/b.wav");
    sound->destroy();
    EXPECT_EQ(sound->getAudioFile(2), "");
}

TEST_F(SystemAudioTest, MusicStartsOncePerIdAndOnlyWhileMusicIsOn)
{
    ZRN_SystemAudio* sound = audio();
    clearCalls();
    sound->playMusic(2, true);
    sound->playMusic(2, false); // the current track is not restarted, whatever the loop flag
    ASSERT_EQ(callsOf("playMusic").size(), 1u);
    EXPECT_EQ(fileName(callsOf("playMusic")[0].path), "b.wav");
    EXPECT_TRUE(callsOf("playMusic")[0].loop);
    EXPECT_EQ(sound->getCurrentMusicId(), 2);

    sound->enableMusic(false);
    // Switching off also resets the id. Were it still 2, playing track 2 later would count as
    // already playing and start nothing.
    EXPECT_EQ(callsOf("stopMusic").size(), 1u);
    EXPECT_EQ(sound->getCurrentMusicId(), -1);
    sound->playMusic(2, true);
    sound->playMusicEx("sound/b.wav", true);
    EXPECT_EQ(callsOf("playMusic").size(), 1u) << "nothing plays while music is off";
    EXPECT_EQ(sound->getCurrentMusicId(), -1);

    // Switching on plays the home music, not the track asked for while off.
    sound->enableMusic(true);
    // The record has not been cleared, so the start of b.wav is still entry 0 and the home music
    // is entry 1.
    ASSERT_EQ(callsOf("playMusic").size(), 2u);
    EXPECT_EQ(fileName(callsOf("playMusic")[1].path), "a.wav");
    EXPECT_TRUE(callsOf("playMusic")[1].loop);
    EXPECT_EQ(sound->getCurrentMusicId(), 0);
}

TEST_F(SystemAudioTest, EffectsPlayWhileSoundIsOnAndKeepTheLastHandle)
{
    ZRN_SystemAudio* sound = audio();
    clearCalls();
    const uint32_t first = sound->playSound(2, false);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(sound->getLastSound(), first);
    const uint32_t loud = sound->playSound(6, true, 0.7f);
    ASSERT_EQ(callsOf("playEffect").size(), 2u);
    // The record holds the gain of the single effect, 1.0 by default, not scaled by the effects
    // volume of 0.8.
    EXPECT_FLOAT_EQ(callsOf("playEffect")[0].gain, 1.0f);
    EXPECT_FLOAT_EQ(callsOf("playEffect")[1].gain, 0.7f);
    EXPECT_TRUE(callsOf("playEffect")[1].loop);
    // The overload with a gain leaves pitch and pan neutral.
    EXPECT_FLOAT_EQ(callsOf("playEffect")[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(callsOf("playEffect")[1].pan, 0.0f);
    EXPECT_EQ(sound->getLastSound(), loud);

    const uint32_t free = sound->playSoundEx("sound/c.wav", false);
    EXPECT_NE(free, 0u);
    EXPECT_EQ(sound->getLastSound(), loud) << "a file played by path is not the last sound";
    sound->stopLastSound();
    ASSERT_EQ(callsOf("stopEffect").size(), 1u);
    EXPECT_EQ(callsOf("stopEffect")[0].id, loud);

    // An id missing from the table plays the empty path, which the engine skips.
    clearCalls();
    // Handle 0 means that nothing was started, be it for an empty path or because sound is off.
    EXPECT_EQ(sound->playSound(99, false), 0u);
    EXPECT_TRUE(callsOf("playEffect").empty());

    sound->enableSound(false);
    // Read again instead of reusing loud, as the failed play above may have replaced the last
    // handle.
    const uint32_t before = sound->getLastSound();
    EXPECT_EQ(sound->playSound(2, false), 0u);
    EXPECT_EQ(sound->playSound(2, false, 0.5f), 0u);
    EXPECT_EQ(sound->playSoundEx("sound/c.wav", false), 0u);
    EXPECT_TRUE(callsOf("playEffect").empty());
    EXPECT_EQ(sound->getLastSound(), before);
}

TEST_F(SystemAudioTest, BackgroundPausesAndForegroundResumesTheMusic)
{
    ZRN_SystemAudio* sound = audio();
    sound->playMusic(0, true);
    // Preloading comes before clearCalls, so the two calls counted below are the pause and the
    // resume alone.
    sound->preloadBackgroundMusic(2);
    clearCalls();
    sound->onEnterBackground();
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    sound->onEnterForeground();
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].op, "pauseMusic");
    EXPECT_EQ(calls()[1].op, "resumeMusic");
}

TEST_F(SystemAudioTest, ShippedTableDefinesEveryIdTheGamePlaysWithAFile)
{
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
    ZRN_SystemAudio* sound = audio();
    // The list is kept by hand and has gaps at 7, 14 and 16; an id newly played by the game has to
    // be added here.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 17, 18})
    {
        SCOPED_TRACE(id);
        // Fatal, so the first id without a file ends the test and the ids after it go unchecked.
        ASSERT_FALSE(sound->getAudioFile(id).empty());
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(sound->getAudioFile(id)));
    }
}

} // namespace

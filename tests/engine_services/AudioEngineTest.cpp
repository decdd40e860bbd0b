/*
 * Drives the audio engine singleton with a headless backend that records the calls it receives, so
 * the tests can check what would reach a sound device. Each test starts with three small files
 * under a resource root, calls the engine with names relative to that root, and then reads the
 * recorded operations and their arguments. The engine owns the backend; the fixture keeps a raw
 * pointer for inspection, which is of use only while the engine still holds that backend.
 */
#include "EngineFixture.h"

#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

using engine::AudioEngine;
using engine::HeadlessAudioBackend;
namespace fs = std::filesystem;

namespace {

class AudioEngineTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_root = fs::path(writablePath()) / "res";
        fs::create_directories(m_root / "sound");
        for (const char* name : {"sound/click.mp3", "sound/win.mp3", "sound/bgm.mp3"}) {
            // The content is not real audio. The names only have to exist, because the engine
            // skips paths it cannot find.
            std::ofstream(m_root / name) << "sound";
        }
        // Relative names such as "sound/click.mp3" are appended to this root, so it ends in a
        // slash; full() builds the path the backend is expected to see.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_root.string() + "/");
        auto backend = std::make_unique<HeadlessAudioBackend>();
        // The pointer must be taken before the move below, which leaves the local unique_ptr null.
        m_backend = backend.get();
        audio()->setBackend(std::move(backend));
        // Installing a backend already sends it the current volumes. Dropping those calls makes
        // index 0 the first call of the test itself.
        m_backend->clearCalls();
    }
    // Ends the singleton, so volumes and playing state from one test do not reach the next.
    void destroyExtraSingletons() override { AudioEngine::destroyInstance(); }

    static AudioEngine* audio() { return AudioEngine::getInstance(); }
    std::string full(const std::string& name) const { return (m_root / name).string(); }
    // Reduces the recorded calls to their operation names, so a whole sequence can be compared in
    // one assertion.
    std::vector<std::string> ops() const
    {
        std::vector<std::string> out;
        for (const auto& call : m_backend->calls())
            out.push_back(call.op);
        return out;
    }

    fs::path m_root;
    HeadlessAudioBackend* m_backend = nullptr;
};

TEST_F(AudioEngineTest, MusicCallsReachTheBackendWithTheFullPath)
{
    audio()->preloadBackgroundMusic("sound/bgm.mp3");
    audio()->playBackgroundMusic("sound/bgm.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic(); // nothing paused: stays stopped
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // The last resume is forwarded too, although nothing is paused: the engine passes it on and
    // playback still stays stopped. The queries in between leave no entry in the list.
    EXPECT_EQ(ops(),
        (std::vector<std::string> {
            "preloadMusic", "playMusic", "pauseMusic", "resumeMusic", "stopMusic", "resumeMusic"}));
    // Entry 0 is the preload, so entry 1 is the play call.
    const auto& play = m_backend->calls()[1];
    EXPECT_EQ(play.path, full("sound/bgm.mp3"));
    EXPECT_TRUE(play.loop);
}

TEST_F(AudioEngineTest, VolumesAreKeptWithinZeroAndOne)
{
    struct Case {
        float set;
        float kept;
    };
    // Values outside the range are clamped, not rejected: 1.5 is kept as 1.0 and -0.2 as 0.0,
    // while 0.9 passes unchanged.
    for (const Case& c : {Case {0.9f, 0.9f}, Case {1.5f, 1.0f}, Case {-0.2f, 0.0f}}) {
        audio()->setBackgroundMusicVolume(c.set);
        audio()->setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.kept);
        // The effects volume was set last, so the newest call carries it, and it must already be
        // clamped when it reaches the backend.
        EXPECT_FLOAT_EQ(m_backend->calls().back().volume, c.kept);
    }
}

TEST_F(AudioEngineTest, EffectsGetIdsThatStopThem)
{
    unsigned click = audio()->playEffect("sound/click.mp3", false, 1.0f, 0.0f, 0.7f);
    unsigned loop = audio()->playEffect("sound/win.mp3", true, 1.5f, -0.5f, 1.0f);
    unsigned again = audio()->playEffect("sound/click.mp3");
    // Zero is what playEffect returns when nothing was started, so a real effect must have another
    // id.
    EXPECT_NE(click, 0u);
    EXPECT_NE(loop, 0u);
    EXPECT_NE(click, loop);
    EXPECT_NE(again, click);

    const auto& second = m_backend->calls()[1];
    EXPECT_EQ(second.path, full("sound/win.mp3"));
    EXPECT_TRUE(second.loop);
    EXPECT_FLOAT_EQ(second.pitch, 1.5f);
    EXPECT_FLOAT_EQ(second.pan, -0.5f);
    EXPECT_FLOAT_EQ(m_backend->calls()[0].gain, 0.7f);

    audio()->stopEffect(loop);
    // An id names one playback and not a file: both plays of click.mp3 are still active under
    // separate ids after the looping effect is stopped.
    EXPECT_EQ(m_backend->activeEffects(), (std::set<unsigned> {click, again}));
    audio()->stopAllEffects();
    EXPECT_TRUE(m_backend->activeEffects().empty());

    audio()->preloadEffect("sound/win.mp3");
    audio()->unloadEffect("sound/win.mp3");
    EXPECT_EQ(m_backend->calls().back().op, "unloadEffect");
    EXPECT_EQ(m_backend->calls().back().path, full("sound/win.mp3"));
}

TEST_F(AudioEngineTest, EmptyAndUnknownPathsAreSkipped)
{
    audio()->playBackgroundMusic("sound/bgm.mp3", true);
    // Forgets the play call above, so the empty list expected at the end covers just the skipped
    // calls.
    m_backend->clearCalls();
    for (const std::string path : {"", "sound/none.mp3", "/no/such/file.ogg"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(audio()->playEffect(path), 0u);
        audio()->preloadEffect(path);
        audio()->unloadEffect(path);
        audio()->preloadBackgroundMusic(path);
        audio()->playBackgroundMusic(path, false);
    }
    // Zero is the result of a skipped playEffect. Callers can hand it back to stopEffect, and it
    // must not reach the backend.
    audio()->stopEffect(0);
    EXPECT_TRUE(m_backend->calls().empty());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying()); // the old music plays on
}

TEST_F(AudioEngineTest, NewBackendGetsTheCurrentVolumes)
{
    audio()->setBackgroundMusicVolume(0.9f);
    audio()->setEffectsVolume(0.8f);
    auto next = std::make_unique<HeadlessAudioBackend>();
    HeadlessAudioBackend* raw = next.get();
    audio()->setBackend(std::move(next));
    // Exactly two calls arrive on installation, music volume first and effects volume second. They
    // are read through raw because m_backend no longer names the engine's backend.
    ASSERT_EQ(raw->calls().size(), 2u);
    EXPECT_FLOAT_EQ(raw->calls()[0].volume, 0.9f);
    EXPECT_FLOAT_EQ(raw->calls()[1].volume, 0.8f);
}

} // namespace

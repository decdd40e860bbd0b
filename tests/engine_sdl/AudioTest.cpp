/*
 * Plays generated sound files through AudioEngine on an SDL_mixer backend and checks what is
 * playing after each call. The fixture starts SDL audio, opens the backend, hands it to the engine
 * and writes one valid and one undecodable file into the resource root. Music is checked through
 * the engine, effects also through the backend's own count of what is playing.
 */
#include "SdlFixture.h"

#include "audio/AudioEngine.h"
#include "platform/FileUtils.h"
#include "sdl/SdlAudioBackend.h"
#include "sdl/SdlLibraries.h"

#include <cstdint>
#include <fstream>
#include <vector>

using namespace engine;

namespace {

// A mono 8-bit WAV of `seconds` of silence at 8 kHz.
void writeWav(const std::string& path, float seconds)
{
    // One byte per sample, so this is also the size of the data: 2 s give 16000.
    const uint32_t samples = static_cast<uint32_t>(8000 * seconds);
    std::vector<uint8_t> out;
    // WAV numbers are little-endian; shifting the bytes out gives that order on any host.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 2 s give 16036.
    u32(36 + samples);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);    // PCM
    u16(1);    // mono
    u32(8000); // rate
    u32(8000); // bytes per second
    u16(1);    // block
    u16(8);    // bits
    tag("data");
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
    out.insert(out.end(), samples, 128);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

} // namespace

// SDL_mixer on SDL's dummy audio driver: the mixer runs without a sound device.
class SdlAudio : public SdlFixture {
protected:
    void SetUp() override
    {
        SdlFixture::SetUp();
        std::string error;
        // The driver has to be running before the backend can open its device.
        ASSERT_TRUE(m_libraries.startAudio("dummy", error)) << error;
        std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::open(error);
        ASSERT_NE(backend, nullptr) << error;
        // Ownership moves to the engine on the next line; this plain pointer stays behind for
        // counting effects.
        m_backend = backend.get();
        AudioEngine::getInstance()->setBackend(std::move(backend));
        FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
        writeWav(writablePath() + "tone.wav", 2.f);
        std::ofstream(writablePath() + "noise.ogg") << "not a sound";
    }
    void destroyExtraSingletons() override
    {
        // The engine goes first, while m_libraries still keeps SDL audio up for the backend.
        AudioEngine::destroyInstance();
        SdlFixture::destroyExtraSingletons();
    }

    SdlLibraries m_libraries; // a second reference to SDL: audio ends with the test
    SdlAudioBackend* m_backend = nullptr;
};

TEST_F(SdlAudio, MusicPlaysPausesResumesAndStops)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->setBackgroundMusicVolume(0.5f);
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("noise.ogg", true); // cannot be decoded: nothing plays
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudio, EffectsGetIdsAndStopByThem)
{
    // An id of 0 means nothing was started, as the undecodable and missing files at the end show.
    // Two plays of the same file get different ids, so one can be stopped while the other goes on.
    AudioEngine* audio = AudioEngine::getInstance();
    const unsigned a = audio->playEffect("tone.wav", true);
    const unsigned b = audio->playEffect("tone.wav", true, 1.f, -1.f, 0.5f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(m_backend->playingEffects(), 2);
    audio->stopEffect(a);
    EXPECT_EQ(m_backend->playingEffects(), 1);
    audio->stopEffect(a); // again: nothing else stops
    EXPECT_EQ(m_backend->playingEffects(), 1);
    audio->setEffectsVolume(0.2f);
    audio->stopAllEffects();
    EXPECT_EQ(m_backend->playingEffects(), 0);
    EXPECT_EQ(audio->playEffect("noise.ogg"), 0u);
    EXPECT_EQ(audio->playEffect("missing.wav"), 0u);
}

TEST_F(SdlAudio, UnloadingAPlayingEffectStopsItFirst)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadEffect("tone.wav");
    EXPECT_NE(audio->playEffect("tone.wav", true), 0u);
    // A playing effect still reads the decoded samples, so it has to stop before they are
    // released.
    audio->unloadEffect("tone.wav");
    EXPECT_EQ(m_backend->playingEffects(), 0);
    EXPECT_NE(audio->playEffect("tone.wav"), 0u); // decoded again
}

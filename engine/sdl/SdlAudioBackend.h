#pragma once

#include "audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Music and effects through SDL_mixer. Files are decoded on first use and kept until
// unloaded (effects) or until the back end ends. Effects have no pitch here: it is ignored.
// Needs SdlLibraries::startAudio.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the audio device; null with a reason when there is none.
    static std::unique_ptr<SdlAudioBackend> open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    // Effects still sounding (looping ones until stopped).
    int playingEffects() const;

private:
    SdlAudioBackend() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    struct Playing {
        unsigned id = 0;
        Mix_Chunk* chunk = nullptr;
        float gain = 1.f;
    };

    std::map<std::string, Mix_Music*> m_music;  // null: cannot be decoded
    std::map<std::string, Mix_Chunk*> m_chunks; // null: cannot be decoded
    std::map<int, Playing> m_channels;
    unsigned m_nextId = 1;
    float m_effectsVolume = 1.f;
};

} // namespace engine

#pragma once

#include "audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// Music and sound effects. Paths are looked up through FileUtils (search paths and patches
// first); an empty path or one that is not found is skipped, so effects then return 0.
// Volumes are kept in 0..1. Main thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    // Takes over the back end; the headless one is used until another is set.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return m_backend.get(); }

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    AudioEngine();

    // Full path of a sound file, "" when it is empty or not found.
    std::string resolve(const std::string& path) const;

    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};

} // namespace engine

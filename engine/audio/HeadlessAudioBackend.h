#pragma once

#include "audio/AudioBackend.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Plays nothing and records every call, for tests and headless runs.
class HeadlessAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string op; // the AudioBackend method's name, e.g. "playEffect"
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        float volume = 0.0f;
        unsigned id = 0; // effect id returned or passed
    };

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Effects started and not stopped (looping or not: nothing ever finishes here).
    const std::set<unsigned>& activeEffects() const { return m_active; }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicState == MusicState::Playing; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(
        const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    enum class MusicState { Stopped, Playing, Paused };

    Call& record(const std::string& op, const std::string& path = "");

    std::vector<Call> m_calls;
    std::set<unsigned> m_active;
    unsigned m_nextId = 1;
    MusicState m_musicState = MusicState::Stopped;
};

} // namespace engine

/*
 * Sits between callers and an exchangeable audio back end. File names pass through resolve(), and
 * only those that give a full path are handed on. Volumes are clamped and remembered here, so they
 * survive a change of back end. The shared instance is created on first use.
 */
#include "audio/AudioEngine.h"

#include "audio/HeadlessAudioBackend.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

AudioEngine* s_instance = nullptr;

float clampVolume(float volume)
{
    // std::clamp would let NaN through, since comparisons with NaN are false.
    if (std::isnan(volume))
        return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioEngine* AudioEngine::getInstance()
{
    if (!s_instance)
        s_instance = new AudioEngine();
    return s_instance;
}

void AudioEngine::destroyInstance()
{
    // A later getInstance() builds a new engine, with the headless back end and full volumes
    // again.
    delete s_instance;
    s_instance = nullptr;
}

// Together with the fallback in setBackend() this keeps m_backend non-null, so the other methods
// use it without a check.
AudioEngine::AudioEngine() : m_backend(std::make_unique<HeadlessAudioBackend>()) { }

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    if (!backend)
        backend = std::make_unique<HeadlessAudioBackend>();
    m_backend = std::move(backend);
    // Only the volumes carry over to the new back end; music and effects are not restarted on it.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

std::string AudioEngine::resolve(const std::string& path) const
{
    // An empty path counts as "no sound" and is not logged, unlike a file that cannot be found.
    if (path.empty())
        return "";
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty())
        log(LogLevel::Warning, "audio: sound file not found: " + path);
    return full;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path)
{
    std::string full = resolve(path);
    if (!full.empty())
        m_backend->preloadMusic(full);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    std::string full = resolve(path);
    if (!full.empty())
        m_backend->playMusic(full, loop);
}

void AudioEngine::stopBackgroundMusic()
{
    m_backend->stopMusic();
}

void AudioEngine::pauseBackgroundMusic()
{
    m_backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    m_backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    return m_backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    // Stored after clamping, so the getter reports the value in use: 1.5 reads back as 1.
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& path)
{
    std::string full = resolve(path);
    if (!full.empty())
        m_backend->preloadEffect(full);
}

void AudioEngine::unloadEffect(const std::string& path)
{
    // The back end gets effects by full path, so this has to resolve to the same one as
    // preloadEffect() did.
    std::string full = resolve(path);
    if (!full.empty())
        m_backend->unloadEffect(full);
}

unsigned AudioEngine::playEffect(
    const std::string& path, bool loop, float pitch, float pan, float gain)
{
    std::string full = resolve(path);
    // The back end also returns 0 on failure, so callers need one check for both cases.
    return full.empty() ? 0 : m_backend->playEffect(full, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(unsigned id)
{
    // 0 means the effect never started, so the result of a failed playEffect() can be passed in.
    if (id != 0)
        m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects()
{
    m_backend->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

} // namespace engine

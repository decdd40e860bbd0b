/*
 * Stands in for a real audio back end by logging each command and keeping just enough state to
 * answer queries. A command first goes through record(), which appends an entry whose extra fields
 * the caller fills in, and then updates the music state or the set of active effects where it
 * affects them.
 */
#include "audio/HeadlessAudioBackend.h"

namespace engine {

HeadlessAudioBackend::Call& HeadlessAudioBackend::record(
    const std::string& op, const std::string& path)
{
    Call call;
    call.op = op;
    call.path = path;
    m_calls.push_back(call);
    // The reference holds only until the next record() or clearCalls(), as the vector may move its
    // elements, so callers must fill in the entry at once.
    return m_calls.back();
}

void HeadlessAudioBackend::preloadMusic(const std::string& path)
{
    record("preloadMusic", path);
}

void HeadlessAudioBackend::playMusic(const std::string& path, bool loop)
{
    record("playMusic", path).loop = loop;
    m_musicState = MusicState::Playing;
}

void HeadlessAudioBackend::stopMusic()
{
    record("stopMusic");
    m_musicState = MusicState::Stopped;
}

void HeadlessAudioBackend::pauseMusic()
{
    record("pauseMusic");
    // Pausing stopped music is logged but changes nothing, so a later resume cannot start music
    // that was not playing.
    if (m_musicState == MusicState::Playing)
        m_musicState = MusicState::Paused;
}

void HeadlessAudioBackend::resumeMusic()
{
    record("resumeMusic");
    if (m_musicState == MusicState::Paused)
        m_musicState = MusicState::Playing;
}

void HeadlessAudioBackend::setMusicVolume(float volume)
{
    record("setMusicVolume").volume = volume;
}

void HeadlessAudioBackend::preloadEffect(const std::string& path)
{
    record("preloadEffect", path);
}

void HeadlessAudioBackend::unloadEffect(const std::string& path)
{
    record("unloadEffect", path);
}

unsigned HeadlessAudioBackend::playEffect(
    const std::string& path, bool loop, float pitch, float pan, float gain)
{
    Call& call = record("playEffect", path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Ids count up from 1 because 0 means failure in AudioBackend; clearing the log does not
    // restart them.
    call.id = m_nextId++;
    m_active.insert(call.id);
    return call.id;
}

void HeadlessAudioBackend::stopEffect(unsigned id)
{
    record("stopEffect").id = id;
    // An unknown or already stopped id is logged and otherwise ignored.
    m_active.erase(id);
}

void HeadlessAudioBackend::stopAllEffects()
{
    record("stopAllEffects");
    m_active.clear();
}

void HeadlessAudioBackend::setEffectsVolume(float volume)
{
    record("setEffectsVolume").volume = volume;
}

} // namespace engine

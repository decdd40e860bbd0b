/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer. Decoded files sit
 * in two maps by path, filled by music() and chunk(), which the preload and play calls share; a
 * failed decode is kept as null, so it is logged once and not tried again while its entry stands.
 * playEffect() notes the id, chunk and gain each mixer channel last got, and stopping, unloading
 * and volume changes work from those notes.
 */
#include "sdl/SdlAudioBackend.h"

#include "base/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int mixerVolume(float volume)
{
    // The clamp matters at both ends: SDL_mixer takes a negative volume as a query and changes
    // nothing, and its top is 128. So 0.5 gives 64, and 1.5 stops at 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& error)
{
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Playback ends before any chunk or music is freed, and all are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : m_chunks) {
        if (entry.second)
            Mix_FreeChunk(entry.second);
    }
    for (auto& entry : m_music) {
        if (entry.second)
            Mix_FreeMusic(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Music* SdlAudioBackend::music(const std::string& path)
{
    auto it = m_music.find(path);
    if (it != m_music.end())
        return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m)
        log(LogLevel::Warning, "audio: cannot decode music \"" + path + "\": " + Mix_GetError());
    return m_music[path] = m;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    // The file is closed here: SDL_mixer 2.6 leaks it when it cannot decode it.
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        c = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (!c)
        log(LogLevel::Warning, "audio: cannot decode effect \"" + path + "\": " + Mix_GetError());
    return m_chunks[path] = c;
}

void SdlAudioBackend::preloadMusic(const std::string& path)
{
    music(path);
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop)
{
    // The old music stops first, so a file that cannot be decoded leaves silence.
    Mix_HaltMusic();
    if (Mix_Music* m = music(path))
        Mix_PlayMusic(m, loop ? -1 : 0);
}

void SdlAudioBackend::stopMusic()
{
    Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic()
{
    Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic()
{
    Mix_ResumeMusic();
}

bool SdlAudioBackend::isMusicPlaying() const
{
    // SDL_mixer counts paused music as playing, so the pause is asked for separately.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioBackend::preloadEffect(const std::string& path)
{
    chunk(path);
}

void SdlAudioBackend::unloadEffect(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it == m_chunks.end())
        return;
    // Channels still holding this chunk are halted before its memory goes; one that has since
    // taken another chunk plays on.
    for (auto& entry : m_channels) {
        if (entry.second.chunk == it->second && Mix_GetChunk(entry.first) == it->second)
            Mix_HaltChannel(entry.first);
    }
    if (it->second)
        Mix_FreeChunk(it->second);
    // This also forgets a failed decode, so the next use tries the file again.
    m_chunks.erase(it);
}

unsigned SdlAudioBackend::playEffect(const std::string& path, bool loop, float, float pan, float gain)
{
    Mix_Chunk* c = chunk(path);
    if (!c)
        return 0;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0)
        return 0;
    // A mixer channel keeps its volume from one effect to the next, so it is set on every play.
    Mix_Volume(channel, mixerVolume(m_effectsVolume * gain));
    const float p = std::clamp(pan, -1.f, 1.f);
    // Panning only lowers the far side: a pan of 0.5 gives left 128 and right 255, and 0 leaves
    // both at 255.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f + p))));
    // Ids start at 1 because 0 reports that nothing was played. Reusing a channel overwrites its
    // entry, so stopEffect() no longer finds the earlier id.
    const unsigned id = m_nextId++;
    m_channels[channel] = Playing{id, c, gain};
    return id;
}

void SdlAudioBackend::stopEffect(unsigned id)
{
    for (auto& entry : m_channels) {
        if (entry.second.id == id) {
            // The channel may have finished and taken another effect since.
            if (Mix_Playing(entry.first) && Mix_GetChunk(entry.first) == entry.second.chunk)
                Mix_HaltChannel(entry.first);
            entry.second.id = 0;
            return;
        }
    }
}

void SdlAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

void SdlAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    for (const auto& entry : m_channels)
        Mix_Volume(entry.first, mixerVolume(m_effectsVolume * entry.second.gain));
}

int SdlAudioBackend::playingEffects() const
{
    return Mix_Playing(-1);
}

} // namespace engine

// The SDL_mixer functions the audio back end calls, defined over the library opened when
// sound starts (platform/LazyLibrary.h): a program starts without SDL_mixer and the codec,
// synthesiser and sound-server libraries it brings, and a run without sound never loads them.
#include <SDL_mixer.h>

#include "platform/LazyLibrary.h"

LAZY_LIBRARY(mixer, "libSDL2_mixer-2.0.so.0")

extern "C" {

LAZY_ENTRY(mixer, int, Mix_Init, (int flags), (flags), 0)
LAZY_ENTRY(mixer, void, Mix_Quit, (void), (), void())
LAZY_ENTRY(mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunkSize),
           (frequency, format, channels, chunkSize), (SDL_SetError("SDL_mixer is missing"), -1))
LAZY_ENTRY(mixer, void, Mix_CloseAudio, (void), (), void())
LAZY_ENTRY(mixer, int, Mix_AllocateChannels, (int channels), (channels), 0)
LAZY_ENTRY(mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
LAZY_ENTRY(mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * source, int freeSource), (source, freeSource), nullptr)
LAZY_ENTRY(mixer, void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk), void())
LAZY_ENTRY(mixer, void, Mix_FreeMusic, (Mix_Music * music), (music), void())
LAZY_ENTRY(mixer, Mix_Chunk*, Mix_GetChunk, (int channel), (channel), nullptr)
LAZY_ENTRY(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
LAZY_ENTRY(mixer, int, Mix_HaltMusic, (void), (), 0)
LAZY_ENTRY(mixer, void, Mix_PauseMusic, (void), (), void())
LAZY_ENTRY(mixer, void, Mix_ResumeMusic, (void), (), void())
LAZY_ENTRY(mixer, int, Mix_PausedMusic, (void), (), 0)
LAZY_ENTRY(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
LAZY_ENTRY(mixer, int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)
LAZY_ENTRY(mixer, int, Mix_Playing, (int channel), (channel), 0)
LAZY_ENTRY(mixer, int, Mix_PlayingMusic, (void), (), 0)
LAZY_ENTRY(mixer, int, Mix_SetPanning, (int channel, Uint8 left, Uint8 right), (channel, left, right), 0)
LAZY_ENTRY(mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
LAZY_ENTRY(mixer, int, Mix_VolumeMusic, (int volume), (volume), 0)

} // extern "C"

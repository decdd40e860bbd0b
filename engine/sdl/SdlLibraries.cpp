#include "sdl/SdlLibraries.h"

#include "sdl/SdlMemory.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// Every start here is counted by SDL and SDL_ttf, so several instances may live at once
// (a program's and a test's) and each ends only what it started.
SdlLibraries::SdlLibraries()
{
    SdlMemory::install();
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    m_ttf = true;
    m_ok = true;
}

SdlLibraries::~SdlLibraries()
{
    if (m_audio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (m_ttf)
        TTF_Quit();
}

bool SdlLibraries::startVideo(std::string& error)
{
    if (m_video)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    m_video = true;
    return true;
}

bool SdlLibraries::startAudio(const std::string& driver, std::string& error)
{
    if (m_audio)
        return true;
    if (!driver.empty())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    m_audio = true;
    return true;
}

} // namespace engine

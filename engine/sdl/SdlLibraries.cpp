#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

SdlLibraries::SdlLibraries()
{
    if (SDL_Init(0) != 0) {
        m_error = std::string("SDL: ") + SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    m_ttf = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    m_ok = true;
}

SdlLibraries::~SdlLibraries()
{
    if (m_audio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    IMG_Quit();
    if (m_ttf)
        TTF_Quit();
    SDL_Quit();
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

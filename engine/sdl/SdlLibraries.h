#pragma once

#include <string>

namespace engine {

// SDL_ttf and the SDL subsystems for the life of a program or a test: drawing offscreen needs
// only SDL_ttf; video and audio start on demand, so a run without a display or a sound device
// still draws. Create it before any SDL back end and destroy it after the last one.
class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False (with the reason in error()) when SDL_ttf did not start.
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

    // The video subsystem (windows, events); the driver SDL picks unless SDL_VIDEODRIVER says.
    bool startVideo(std::string& error);
    // The audio subsystem with a driver by name ("" for SDL's choice, "dummy" for none).
    bool startAudio(const std::string& driver, std::string& error);

private:
    bool m_ok = false;
    bool m_ttf = false;
    bool m_video = false;
    bool m_audio = false;
    std::string m_error;
};

} // namespace engine

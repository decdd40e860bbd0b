#pragma once

#include "HostOptions.h"
#include "InputScript.h"
#include "sdl/FrameInput.h"

#include <memory>
#include <string>

namespace engine {
class SdlLibraries;
class SdlRenderer;
class SdlWindow;
} // namespace engine

// One run of the host, the stand-in for the phone's shell: the asset and writable paths, the
// director at the frame size, the SDL renderer (with a window unless headless, offscreen for a
// headless screenshot), audio, the game library's entry or the demo scene, the frame loop at
// the animation interval with the replayed script, the screenshot and the summary line.
class HostProgram {
public:
    explicit HostProgram(HostOptions options);
    ~HostProgram();

    // The program's exit status: 0 done, 1 failed, 2 bad input (script).
    int run();

    // run() in pieces, for a caller that steps the frames itself: start() answers the exit
    // status so far (0 to go on); step() runs one frame with the script's input of that frame
    // and answers false once the window was closed or the game ended; shutdown() ends the run.
    int start();
    bool step();
    void shutdown();
    int frames() const { return m_frames; }
    engine::SdlRenderer* renderer() const { return m_renderer; }

private:
    bool preparePaths();
    bool startVideo();
    // Sound starts with the second frame, once the first is presented; what the game asked
    // of the music before then is played on.
    void startAudio();
    void startDirector();
    bool startScene();
    // False when the window was closed.
    bool handleEvents();
    // Waits for the next frame's time.
    void pace();
    bool saveScreenshot();
    void printSummary(int frames) const;

    HostOptions m_options;
    InputScript m_script;
    engine::FrameInput m_input;
    std::unique_ptr<engine::SdlLibraries> m_sdl;
    std::unique_ptr<engine::SdlWindow> m_window;
    engine::SdlRenderer* m_renderer = nullptr; // owned by the director
    bool m_hidden = false;
    bool m_demo = false;
    bool m_audioStarted = false;
    double m_paceStart = 0;
    int m_pacedFrames = 0;
    int m_frames = 0;
};

/*
 * Carries one run from the options to an exit status. start() prepares the script, paths, game
 * library, video, director and scene in that order, run() then alternates step() and pace() until
 * a limit or an end, and the screenshot, summary and shutdown() follow. Whether m_sdl and m_window
 * are set decides how much of SDL the later stages use, and m_frames counts the frames for both
 * the limit and the summary.
 */
#include "HostProgram.h"

#include "BattleShow.h"
#include "DemoScene.h"
#include "GameEntry.h"

#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "sdl/SdlAudioBackend.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"
#include "ui/UiSingletons.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace engine;

namespace {

constexpr const char* kTitle = "zrnclient";

// SDL falls back to drivers that show nothing when there is no display; a window on them is
// only wanted when the caller named the driver.
bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

bool isInvisibleDriver(const char* driver)
{
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)
        && !std::getenv("SDL_VIDEODRIVER");
}

// Counts the node itself and its whole subtree, hidden nodes included: a scene with two childless
// children gives 3. The node must not be null.
std::size_t countNodes(const Node* node)
{
    std::size_t n = 1;
    for (const Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

// The per-user data directory (XDG_DATA_HOME/zrnclient/ or ~/.local/share/zrnclient/).
std::string userDataDirectory()
{
    char* path = SDL_GetPrefPath("", kTitle);
    if (!path)
        return std::string();
    std::string out = path;
    SDL_free(path);
    return out;
}

} // namespace

HostProgram::HostProgram(HostOptions options)
    : m_options(std::move(options))
{
}

// Defined here, where the SDL types behind the unique_ptr members are complete; the header merely
// declares them. It does not call shutdown(): a caller that steps the frames itself does that.
HostProgram::~HostProgram() = default;

// shutdown() runs after a failed start() too, so it has to work however far the start got.
int HostProgram::run()
{
    int status = start();
    if (status == 0) {
        const int limit = m_options.frameLimit();
        if (limit > 0 && m_script.lastFrame() > limit)
            logf(LogLevel::Warning, "zrnhost: the script goes on to frame %d, after the last frame %d",
                 m_script.lastFrame(), limit);
        // The frames counted are the script's: those its waits hold come on top. No wait after
        // the last frame: the run ends with it.
        const auto more = [&] { return limit == 0 || m_frames - m_script.heldFrames() < limit; };
        // With a limit of 120 and 30 frames held by waits, the loop runs to frame 150. The second
        // more() leaves out the delay after the last frame.
        while (more() && step())
            if (more())
                pace();
        status = saveScreenshot() ? 0 : 1;
        printSummary(m_frames);
        // A failed script step makes the status 1 even when all frames ran and the screenshot was
        // saved.
        for (const std::string& failure : m_script.failures()) {
            std::fprintf(stderr, "zrnhost: %s\n", failure.c_str());
            status = 1;
        }
    }
    shutdown();
    return status;
}

int HostProgram::start()
{
    Log::setMinimumLevel(LogLevel::Info);
    if (m_options.isLandscape())
        std::fprintf(stderr, "zrnhost: the frame %gx%g is landscape: the game is laid out for a portrait frame, "
                             "so its bottom part is cut off\n", m_options.frameWidth, m_options.frameHeight);
    if (!m_options.script.empty()) {
        std::string error;
        if (!m_script.load(m_options.script, m_options.frameWidth, m_options.frameHeight, error)) {
            std::fprintf(stderr, "zrnhost: %s\n", error.c_str());
            return 2;
        }
    }
    // No display and no driver asked for: say so before anything else speaks (SDL would first
    // complain of its runtime directory).
    if (!m_options.headless && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "zrnhost: cannot open a window: no display (use --headless without a display)\n");
        return 1;
    }
    // As on the phone: the library's entry first, then the window, then the launch.
    if (!preparePaths())
        return 1;
    // With --demo the test stops at its first operand, so the library's entry is not called.
    m_demo = m_options.demo || !GameEntry::load();
    if (!startVideo())
        return 1;
    startDirector();
    if (!startScene())
        return 1;
    // Headless runs keep real time too: the game's network replies arrive in it.
    m_paceStart = static_cast<double>(SDL_GetPerformanceCounter());
    return 0;
}

// Input goes in before mainLoop() so that the same frame acts on it, and the picture is presented
// afterwards. A Quit event ends the run before the frame is counted, while a frame in which the
// director ends is counted but not presented.
bool HostProgram::step()
{
    Director* director = Director::getInstance();
    if (m_window && !handleEvents())
        return false;
    if (m_frames > 0 && !m_audioStarted)
        startAudio(); // after the first frame (presented unless the window is hidden)
    m_script.play(m_input, director->getRunningScene());
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    ++m_frames;
    if (director->isEnded())
        return false;
    // A hidden window still runs its frames; they are just not presented. Nothing is shown until
    // the renderer has drawn a frame. Its texture is preferred, with the canvas as the fallback.
    if (m_window && !m_hidden && m_renderer->getDrawnFrames() > 0) {
        if (SDL_Texture* frame = m_renderer->getFrameTexture())
            m_window->present(frame);
        else if (const SdlImage* canvas = m_renderer->getCanvas())
            m_window->present(*canvas);
    }
    return true;
}

bool HostProgram::preparePaths()
{
    FileUtils* files = FileUtils::getInstance();
    // A missing resource directory is a warning and the run goes on, whereas it ends without a
    // writable directory.
    if (!files->isDirectoryExist(m_options.resources))
        logf(LogLevel::Warning, "zrnhost: no resource directory %s", m_options.resources.c_str());
    files->setDefaultResourceRootPath(m_options.resources);
    std::string writable = m_options.writable.empty() ? userDataDirectory() : m_options.writable;
    if (writable.empty() || !files->createDirectory(writable)) {
        std::fprintf(stderr, "zrnhost: cannot create the writable directory %s\n", writable.c_str());
        return false;
    }
    std::error_code ec;
    files->setWritablePath(std::filesystem::absolute(writable, ec).string());
    log(LogLevel::Info, "zrnhost: writable path " + files->getWritablePath());
    return true;
}

// Success leaves one of three states that later stages go by: no m_sdl for a headless run without
// a screenshot, m_sdl without m_window for a headless screenshot, and both for a window.
bool HostProgram::startVideo()
{
    if (m_options.headless && m_options.screenshot.empty())
        return true; // the headless renderer only counts: no SDL at all
    m_sdl = std::make_unique<SdlLibraries>();
    if (!m_sdl->ok()) {
        std::fprintf(stderr, "zrnhost: %s\n", m_sdl->error().c_str());
        return false;
    }
    if (m_options.headless)
        return true;
    std::string error;
    // The window is opened only while error is empty, so a message from startVideo() or a driver
    // that shows nothing skips the opening and leads to the one report below.
    if (m_sdl->startVideo(error) && isInvisibleDriver(SDL_GetCurrentVideoDriver()))
        error = std::string("no display (SDL chose its ") + SDL_GetCurrentVideoDriver() + " driver)";
    else if (error.empty()) {
        m_window = SdlWindow::open(kTitle, static_cast<int>(m_options.frameWidth),
                                   static_cast<int>(m_options.frameHeight), error);
    }
    if (!m_window) {
        std::fprintf(stderr, "zrnhost: cannot open a window: %s (use --headless without a display)\n",
                     error.c_str());
        return false;
    }
    return true;
}

void HostProgram::startDirector()
{
    Director* director = Director::getInstance();
    director->setFrameSize(Size(m_options.frameWidth, m_options.frameHeight));
    director->setAnimationInterval(1.0 / 60.0);
    if (m_sdl) {
        // The raw pointer is taken before the move: the director owns the renderer from then on
        // and m_renderer just borrows it. Without m_sdl the director keeps the renderer it has and
        // m_renderer stays null.
        auto renderer = std::make_unique<SdlRenderer>();
        m_renderer = renderer.get();
        // Headless, only the screenshot is drawn; a window's frames are drawn by its renderer.
        m_renderer->setDrawingEnabled(m_window != nullptr);
        if (m_window && !m_renderer->drawWith(m_window->renderer()))
            log(LogLevel::Info, "zrnhost: the window's renderer draws into no texture: frames are drawn offscreen");
        director->setRenderer(std::move(renderer));
    }
}

void HostProgram::startAudio()
{
    // Set first, so a failure is not retried on each later frame.
    m_audioStarted = true;
    if (!m_window)
        return; // the headless back end records and plays nothing
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend;
    if (m_sdl->startAudio("", error))
        backend = SdlAudioBackend::open(error);
    if (!backend) {
        log(LogLevel::Warning, "zrnhost: no sound: " + error);
        return;
    }
    // Until now the headless back end took the calls: the music asked for plays on (effects
    // of the first frame are over by now; setBackend carries the volumes).
    AudioEngine* audio = AudioEngine::getInstance();
    // The calls are replayed in their order, so music started and then stopped before now stays
    // silent. The pointer refers to the back end being replaced, so the replay must come before
    // setBackend().
    if (const auto* before = dynamic_cast<const HeadlessAudioBackend*>(audio->getBackend())) {
        for (const HeadlessAudioBackend::Call& call : before->calls()) {
            if (call.op == "preloadMusic")
                backend->preloadMusic(call.path);
            else if (call.op == "playMusic")
                backend->playMusic(call.path, call.loop);
            else if (call.op == "stopMusic")
                backend->stopMusic();
            else if (call.op == "pauseMusic")
                backend->pauseMusic();
            else if (call.op == "resumeMusic")
                backend->resumeMusic();
        }
    }
    audio->setBackend(std::move(backend));
}

bool HostProgram::startScene()
{
    if (m_demo) {
        Director::getInstance()->runWithScene(DemoScene::create());
        return true;
    }
    // The addresses are launch values, so they have to be in place before launch() runs the game's
    // handler.
    GameEntry::setServiceAddresses(m_options.accountUrl, m_options.updateUrl);
    if (!GameEntry::launch()) {
        std::fprintf(stderr, "zrnhost: the game did not launch\n");
        return false;
    }
    if (m_options.battleSeed >= 0)
        return BattleShow::start(static_cast<uint32_t>(m_options.battleSeed));
    return true;
}

bool HostProgram::handleEvents()
{
    SdlInput input(m_input, [this](float x, float y, Vec2& p) { return m_window->toFrame(x, y, p); });
    SDL_Event event;
    // Empties the queue once a frame; a Quit returns at once and leaves the events behind it
    // unread.
    while (SDL_PollEvent(&event)) {
        switch (input.handle(event)) {
        case SdlInput::Change::Quit:
            return false;
        case SdlInput::Change::Hidden:
            m_hidden = true;
            GameEntry::enterBackground();
            break;
        case SdlInput::Change::Shown:
            m_hidden = false;
            GameEntry::enterForeground();
            break;
        case SdlInput::Change::None:
            break;
        }
    }
    return true;
}

void HostProgram::pace()
{
    // Frames keep to the animation interval; a run that falls behind starts counting anew
    // rather than rushing to catch up.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double interval = Director::getInstance()->getAnimationInterval() * frequency;
    ++m_pacedFrames;
    // The due time is counted from m_paceStart and not from the last frame, so rounding in the
    // delays does not add up. At 60 frames a second, the third paced frame is due 50 ms after the
    // start.
    const double due = m_paceStart + m_pacedFrames * interval;
    const double now = static_cast<double>(SDL_GetPerformanceCounter());
    // The tolerance is a quarter of a second, which is 15 frames at 60 a second.
    if (now > due + 0.25 * frequency) {
        m_paceStart = now;
        m_pacedFrames = 0;
    } else if (due > now) {
        // The delay is cut to whole milliseconds: 16.67 waits 16, and the next due time takes up
        // the rest.
        SDL_Delay(static_cast<Uint32>((due - now) * 1000.0 / frequency));
    }
}

bool HostProgram::saveScreenshot()
{
    if (m_options.screenshot.empty())
        return true;
    // m_renderer is set here: a screenshot name makes startVideo() create m_sdl, and
    // startDirector() then makes the renderer. The scene is drawn now because drawing was disabled
    // for headless frames.
    if (Scene* scene = Director::getInstance()->getRunningScene())
        m_renderer->drawTree(scene);
    const SdlImage* canvas = m_renderer->getCanvas();
    if (!canvas) {
        std::fprintf(stderr, "zrnhost: no screenshot: nothing was drawn (the director has ended)\n");
        return false;
    }
    std::string error;
    if (!canvas->savePng(m_options.screenshot, error)) {
        std::fprintf(stderr, "zrnhost: cannot save the screenshot %s: %s\n", m_options.screenshot.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

void HostProgram::printSummary(int frames) const
{
    Director* director = Director::getInstance();
    const float dt = static_cast<float>(director->getAnimationInterval());
    const Scene* scene = director->getRunningScene();
    // The time is nominal, frames times the interval, and not measured: 120 frames at 1/60 s print
    // 2.00 s.
    std::printf("zrnhost: ran %d frames (%.2f s) of a scene with %zu nodes; %zu drawn in the last frame", frames,
                frames * dt, scene ? countNodes(scene) : 0, director->getRenderer()->getDrawnNodeCount());
    if (const DemoScene* demo = dynamic_cast<const DemoScene*>(scene))
        std::printf("; %d timer calls, %d action turns", demo->getTimerCalls(), demo->getTurns());
    if (m_renderer && m_renderer->getDrawnFrames() > 0)
        std::printf("; %u placeholders drawn", m_renderer->getPlaceholdersInLastFrame());
    if (m_script.heldFrames() > 0)
        std::printf("; the script's waits held %d of the frames", m_script.heldFrames());
    std::printf("\n");
    std::fflush(stdout);
}

void HostProgram::shutdown()
{
    // Transfers post to the director's scheduler, and sounds and fonts need SDL: both go first.
    HttpClient::destroyInstance();
    AudioEngine::destroyInstance();
    // The renderer goes with the director, so m_renderer must not be used from here on. The window
    // is released later, because that renderer may draw with it.
    Director::destroyInstance();
    UiSingletons::destroyAll();
    Settings::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::current()->clear();
    // The window closes before the SDL libraries it came from are let go; both pointers may be
    // null after a headless run or an early failure.
    m_window.reset();
    m_sdl.reset();
}

/*
 * Keeps one host program running on a walk file and steps it to a wanted screen, where single
 * frames can then be timed. open() builds the session: it writes a trimmed copy of the walk into a
 * temporary folder, starts the services, then starts the host with their addresses. Failures are
 * kept as text in m_error, so callers check ready() before using the host. reach() paces its
 * frames to real time, while frame() runs one without waiting.
 */
#include "WalkSession.h"

#include "HostProgram.h"
#include "StandInServices.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "sdl/SdlRenderer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

WalkSession* g_open = nullptr;

// The walk without its taps from `lastFrame` on.
std::string truncatedWalk(const std::string& text, int lastFrame)
{
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        char* end = nullptr;
        // A line that doesn't begin with a number leaves `end` at its start and is kept. With
        // lastFrame 300, a line starting "299" stays and one starting "300" goes.
        const long frame = std::strtol(line.c_str(), &end, 10);
        if (lastFrame > 0 && end != line.c_str() && frame >= lastFrame)
            continue;
        out += line + "\n";
    }
    return out;
}

} // namespace

WalkSession& WalkSession::open(const std::string& name, const Route& route)
{
    // The name alone decides a match: a different route under the same name is ignored.
    if (g_open && g_open->m_name == name)
        return *g_open;
    endAll();
    g_open = new WalkSession(name, route);
    return *g_open;
}

void WalkSession::endAll()
{
    delete g_open;
    g_open = nullptr;
}

WalkSession::WalkSession(const std::string& name, const Route& route)
    : m_name(name), m_route(route)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zrnbench-" + std::to_string(::getpid()) + "-" + name);
    m_dir = dir.string();
    std::filesystem::create_directories(dir);
    std::ifstream in(std::string(ZRN_WALKS_DIR) + "/" + route.walk);
    std::stringstream text;
    text << in.rdbuf();
    // Without its walk the session has neither services nor host, so the destructor tests m_host.
    if (!in) {
        m_error = "no walk " + route.walk;
        return;
    }
    const std::filesystem::path walk = dir / route.walk;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host starts.
    std::ofstream(walk) << truncatedWalk(text.str(), route.lastFrame);
    if (route.windowed)
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    m_services = std::make_unique<StandInServices>();
    HostOptions options;
    options.headless = !route.windowed;
    // Headless, a screenshot path gives the run the desktop renderer (never written: run() is
    // not used).
    if (!route.windowed)
        options.screenshot = (dir / "unused.png").string();
    options.resources = ZRN_RESOURCES_DIR;
    options.writable = (dir / "data").string();
    options.script = walk.string();
    options.accountUrl = m_services->accountBase();
    options.updateUrl = m_services->updateBase();
    m_host = std::make_unique<HostProgram>(options);
    if (m_host->start() != 0)
        m_error = "the host program did not start";
}

WalkSession::~WalkSession()
{
    // The host goes first because it was given the addresses of these services.
    if (m_host)
        m_host->shutdown();
    m_host.reset();
    m_services.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

bool WalkSession::stepRealTime()
{
    using Clock = std::chrono::steady_clock;
    // Taken before the step, so a 4 ms step sleeps about 12.7 ms and an overlong one not at all.
    const Clock::time_point due = Clock::now() + std::chrono::microseconds(16667);
    // With prepareAt 100 this fires when 99 frames are done, just ahead of the hundredth.
    if (!m_prepared && m_route.prepare && m_host->frames() + 1 >= m_route.prepareAt && m_route.prepareAt > 0) {
        m_route.prepare();
        m_prepared = true;
    }
    if (!m_host->step()) {
        m_error = "the game ended during the walk " + m_route.walk;
        return false;
    }
    std::this_thread::sleep_until(due);
    return true;
}

bool WalkSession::reach(int frame, const std::function<bool()>& until, int limit)
{
    if (!ready())
        return false;
    while (m_host->frames() < frame)
        if (!stepRealTime())
            return false;
    // `until` is tested before each step, so a condition that already holds costs no frame.
    for (int i = 0; until && !until(); ++i) {
        if (i >= limit) {
            m_error = "the walk " + m_route.walk + " did not reach its screen by frame " + std::to_string(m_host->frames());
            return false;
        }
        if (!stepRealTime())
            return false;
    }
    return true;
}

void WalkSession::frame()
{
    if (m_route.windowed) {
        m_host->step();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    m_host->renderer()->drawTree(director->getRunningScene());
}

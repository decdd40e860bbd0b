// A drawn frame of every screen of the gallery the player reaches most, each reached as the
// sample account plays its walk against the stand-in services (in a child process per walk)
// and held there: the desktop renderer (SDL's software renderer) draws the running scene
// each frame. Also the home screen's frame undrawn, and in the window the player sees (SDL's
// dummy video driver): the host's whole frame with its present.
#include "Benchmarks.h"

#include "FrameStats.h"
#include "HostProgram.h"
#include "NodeSearch.h"
#include "WalkSession.h"

#include "adventure/ZRN_AbsolvedLayerDungeon.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/app/ZRN_SceneMain.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_LayerStoreHouse.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "social/ZRN_NoticeMain.h"

#include "base/RefArray.h"
#include "scene/Director.h"
#include "sdl/SdlRenderer.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kBagRows = 1000;

engine::Node* running()
{
    return engine::Director::getInstance()->getRunningScene();
}

template <class T>
std::function<bool()> shows()
{
    return [] { return NodeSearch::firstOfType<T>(running()) != nullptr; };
}

// The sample player's equipment copied (new uids) until the bag holds kBagRows pieces.
void fillBag()
{
    ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    engine::RefArray* equips = engine::RefArray::create();
    items->getEquips(equips);
    if (equips->count() == 0)
        return;
    uint64_t uid = 900000000;
    for (std::size_t i = equips->count(); i < kBagRows; ++i) {
        const auto* model = static_cast<ZRN_ItemData*>(equips->objectAtIndex(i % equips->count()));
        ZRN_ItemData* copy = ZRN_ItemDataCenter::createItemData(model->getTypeID(), model->getLevel(), model->getRank());
        if (!copy)
            return;
        copy->setUid(++uid);
        const uint8_t type = model->getItemTemplate() ? static_cast<uint8_t>(model->getItemTemplate()->getType()) : 1;
        items->addItemByType(type, copy);
    }
}

bool atHome()
{
    return dynamic_cast<ZRN_SceneMain*>(running()) && !NodeSearch::firstOfType<ZRN_NoticeMain>(running());
}

struct Screen {
    const char* name;    // the benchmark's argument
    const char* session; // screens of one session are reached in this order
    WalkSession::Route route;
    int frame;                   // the walk's frame to reach,
    std::function<bool()> until; // then this to hold
};

const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all = {
        // The game notice over home, which the walk closes at frame 540.
        {"notice", "campaign", WalkSession::Route("sample-campaign.txt", 1100), 480, shows<ZRN_NoticeMain>()},
        // The chapter is opened at frame 640, its first dungeon at 720, fought at 780.
        {"chapter_map", "campaign", WalkSession::Route("sample-campaign.txt", 1100), 700,
         shows<ZRN_AdventureLayerChapter>()},
        {"dungeon_popup", "campaign", WalkSession::Route("sample-campaign.txt", 1100), 770,
         shows<ZRN_AbsolvedLayerDungeon>()},
        // The walk's taps on the result are dropped: the battle plays to its result window.
        {"result_window", "campaign", WalkSession::Route("sample-campaign.txt", 1100), 900, shows<ZRN_ResultLayerWin>()},
        // The game's frame alone, as a phone's CPU spends it before its GPU draws.
        {"home_idle", "bag", WalkSession::Route("sample-bag.txt"), 590, atHome},
        {"home", "bag", WalkSession::Route("sample-bag.txt"), 590, atHome},
        {"bag_10_rows", "bag", WalkSession::Route("sample-bag.txt"), 700, shows<ZRN_LayerStoreHouse>()},
        {"bag_1000_rows", "bag1000", WalkSession::Route("sample-bag.txt", 0, false, 590, fillBag), 700,
         shows<ZRN_LayerStoreHouse>()},
        {"formation", "formation", WalkSession::Route("sample-formation.txt", 660), 650, shows<ZRN_FormationLayerMain>()},
        // The window the player sees, on SDL's dummy video driver.
        {"home_windowed", "windowed", WalkSession::Route("sample-home.txt", 0, true), 600, atHome},
    };
    return all;
}

// What a session's child measured of one screen: each frame's CPU time and allocations.
struct Measured {
    std::string error;
    std::vector<double> ms;
    std::vector<uint64_t> allocs;
    double geometry = 0; // geometry calls per drawn frame
    double rows = -1;    // rows of the bag's list, where it shows
    int repetitionsDone = 0;
};

std::map<std::string, Measured>& measured()
{
    static std::map<std::string, Measured> all;
    return all;
}

constexpr int kFramesPerRepetition = 120;
constexpr int kRepetitions = 5;

// Reaches each screen of the session in order and measures its frames: drawn (for the idle
// frame, the game's frame alone; in a window, the host's frame with its present).
void measureInChild(const std::string& sessionName, std::FILE* out)
{
    for (const Screen& screen : screens()) {
        if (screen.session != sessionName)
            continue;
        WalkSession& session = WalkSession::open(screen.session, screen.route);
        std::fprintf(out, "screen %s\n", screen.name);
        if (!session.reach(screen.frame, screen.until, 1200)) {
            std::fprintf(out, "error %s\n", session.error().c_str());
            continue;
        }
        engine::Director* director = engine::Director::getInstance();
        const float interval = static_cast<float>(director->getAnimationInterval());
        const bool idle = std::string(screen.name) == "home_idle";
        auto frame = [&] {
            if (idle)
                director->mainLoop(interval);
            else
                session.frame();
        };
        for (int i = 0; i < 10; ++i)
            frame(); // settle: textures and glyphs made
        engine::SdlRenderer* renderer = session.host().renderer();
        if (renderer)
            renderer->sink().resetCounts();
        const int frames = kFramesPerRepetition * kRepetitions;
        for (int i = 0; i < frames; ++i) {
            const double cpu = FrameStats::cpuMs();
            const uint64_t allocs = Allocations::count();
            frame();
            std::fprintf(out, "frame %.6f %llu\n", FrameStats::cpuMs() - cpu,
                         static_cast<unsigned long long>(Allocations::count() - allocs));
        }
        if (renderer && !idle)
            std::fprintf(out, "geometry %g\n", static_cast<double>(renderer->sink().counts().geometry) / frames);
        if (ZRN_LayerStoreHouse* bag = NodeSearch::firstOfType<ZRN_LayerStoreHouse>(running()))
            if (auto* source = bag->getDataSource(ZRN_LayerStoreHouse::kPageEquip))
                std::fprintf(out, "rows %d\n", source->getCount());
        std::fflush(out);
    }
    WalkSession::endAll();
}

// Each session runs in a process of its own, this program started again to measure it (see
// main()): the game's singletons live as long as their process, as on the phone, so a second
// walk in one process would start from the first one's state.
void measureSession(const std::string& sessionName)
{
    char path[] = "/tmp/zrnbench-screens-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return;
    ::close(fd);
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    std::string session = "--measure-session=" + sessionName, out = std::string("--measure-out=") + path;
    char* argv[] = {self.data(), session.data(), out.data(), nullptr};
    std::fflush(nullptr);
    pid_t pid = 0;
    if (self.empty() || ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        pid = 0;
    int status = 0;
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    std::ifstream in(path);
    std::string word, current;
    while (in >> word) {
        if (word == "screen") {
            in >> current;
            measured()[current] = Measured{};
        } else if (word == "error") {
            std::getline(in, measured()[current].error);
        } else if (word == "frame") {
            double ms = 0;
            unsigned long long allocs = 0;
            in >> ms >> allocs;
            measured()[current].ms.push_back(ms);
            measured()[current].allocs.push_back(allocs);
        } else if (word == "geometry") {
            in >> measured()[current].geometry;
        } else if (word == "rows") {
            in >> measured()[current].rows;
        }
    }
    ::unlink(path);
    for (const Screen& screen : screens())
        if (screen.session == sessionName && !measured().count(screen.name))
            measured()[screen.name].error = "the session " + sessionName + " ended before this screen";
}

// Replays one repetition's share of the frames the child measured: the manual time of an
// iteration is one frame's CPU time.
void BM_Screen(benchmark::State& state, const Screen& screen)
{
    if (!measured().count(screen.name))
        measureSession(screen.session);
    Measured& m = measured()[screen.name];
    if (!m.error.empty() || m.ms.size() < static_cast<std::size_t>(kFramesPerRepetition)) {
        state.SkipWithError(m.error.empty() ? "no frames measured" : m.error.c_str());
        return;
    }
    const std::size_t repetitions = m.ms.size() / kFramesPerRepetition;
    std::size_t i = (static_cast<std::size_t>(m.repetitionsDone++) % repetitions) * kFramesPerRepetition;
    FrameStats stats;
    for (auto _ : state) {
        state.SetIterationTime(m.ms[i] / 1000);
        stats.add(m.ms[i], m.allocs[i]);
        ++i;
    }
    stats.report(state);
    state.counters["geometry"] = m.geometry;
    if (m.rows >= 0)
        state.counters["rows"] = m.rows;
}

} // namespace

int measureScreenSession(const std::string& session, const std::string& path)
{
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        return 1;
    measureInChild(session, out);
    std::fclose(out);
    return 0;
}

void registerScreenBenchmarks()
{
    for (const Screen& screen : screens()) {
        const std::string name = screen.name;
        const std::string benchmark = name == "home_idle"       ? "BM_HomeIdleFrameHeadless"
                                    : name == "home_windowed" ? "BM_HomeWindowed"
                                                               : "BM_ScreenDrawn/" + name;
        benchmark::RegisterBenchmark(benchmark.c_str(), [&screen](benchmark::State& state) { BM_Screen(state, screen); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kFramesPerRepetition)
            ->Repetitions(kRepetitions);
    }
}

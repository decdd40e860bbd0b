// The sample player's home screen, reached as the sample account (its guide finished) signs in
// through the host program's replayed walk against the stand-in services in this process: one
// idle frame headless, one frame drawn by the desktop renderer, each with its allocations; and
// the start-up of the host program to its login window, in a child process.
#include "Benchmarks.h"

#include "Allocations.h"
#include "HostProgram.h"
#include "StandInServices.h"

#include "framework/app/ZRN_SceneMain.h"
#include "scene/Director.h"
#include "sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The walk ends on frame 540; the rest lets the notice close.
constexpr int kWalkFrames = 600;

class HomeSession {
public:
    static HomeSession& get()
    {
        static HomeSession session;
        return session;
    }

    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }
    HostProgram& host() { return *m_host; }

    void end()
    {
        if (m_host)
            m_host->shutdown();
        m_host.reset();
        m_services.reset();
        m_ready = false;
    }

private:
    HomeSession()
    {
        m_dir = std::filesystem::temp_directory_path() / ("zrnbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_services = std::make_unique<StandInServices>();
        HostOptions options;
        options.headless = true;
        // A screenshot path gives the run the desktop renderer (never written: run() is not used).
        options.screenshot = (m_dir / "unused.png").string();
        options.resources = ZRN_RESOURCES_DIR;
        options.writable = (m_dir / "data").string();
        options.script = ZRN_WALKS_DIR "/sample-home.txt";
        options.accountUrl = m_services->accountBase();
        options.updateUrl = m_services->updateBase();
        m_host = std::make_unique<HostProgram>(options);
        if (m_host->start() != 0) {
            m_error = "the host program did not start";
            return;
        }
        // The walk in real time: the services answer on their own threads.
        for (int i = 0; i < kWalkFrames; ++i) {
            if (!m_host->step()) {
                m_error = "the game ended during the walk";
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        if (!dynamic_cast<ZRN_SceneMain*>(engine::Director::getInstance()->getRunningScene())) {
            m_error = "the walk did not reach the home screen";
            return;
        }
        m_ready = true;
    }
    ~HomeSession()
    {
        end();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    std::filesystem::path m_dir;
    std::unique_ptr<StandInServices> m_services;
    std::unique_ptr<HostProgram> m_host;
    bool m_ready = false;
    std::string m_error;
};

// Allocations of each frame. A steady screen allocates in no frame; the frames where the game
// has work (a heartbeat every 10 s of its time) show in the share, not in the median.
class FrameAllocations {
public:
    FrameAllocations() { m_counts.reserve(1 << 20); }
    void frameDone()
    {
        const uint64_t now = Allocations::count();
        if (m_counts.size() < m_counts.capacity())
            m_counts.push_back(now - m_last);
        m_last = now;
    }
    void report(benchmark::State& state)
    {
        if (!Allocations::available() || m_counts.empty())
            return;
        std::vector<uint64_t> sorted = m_counts;
        std::sort(sorted.begin(), sorted.end());
        state.counters["allocs"] = static_cast<double>(sorted[sorted.size() / 2]);
        const auto allocating = std::count_if(sorted.begin(), sorted.end(), [](uint64_t n) { return n > 0; });
        state.counters["alloc_frames_%"] = 100.0 * static_cast<double>(allocating) / static_cast<double>(sorted.size());
    }
    void start() { m_last = Allocations::count(); }

private:
    std::vector<uint64_t> m_counts;
    uint64_t m_last = 0;
};

void BM_HomeIdleFrameHeadless(benchmark::State& state)
{
    HomeSession& session = HomeSession::get();
    if (!session.ready()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (int i = 0; i < 10; ++i)
        session.host().step(); // settle
    FrameAllocations allocations;
    allocations.start();
    for (auto _ : state) {
        session.host().step();
        allocations.frameDone();
    }
    allocations.report(state);
}

void BM_HomeFrameDrawn(benchmark::State& state)
{
    HomeSession& session = HomeSession::get();
    if (!session.ready()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    engine::SdlRenderer* renderer = session.host().renderer();
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (int i = 0; i < 3; ++i) {
        session.host().step();
        renderer->drawTree(scene); // settle: textures and glyphs made
    }
    FrameAllocations allocations;
    allocations.start();
    for (auto _ : state) {
        session.host().step();
        renderer->drawTree(scene);
        allocations.frameDone();
    }
    allocations.report(state);
}

void BM_HomeSessionEnd(benchmark::State& state)
{
    for (auto _ : state) {
    }
    HomeSession::get().end();
}

// CPU seconds of the host program run headless for 30 frames (its start scene and login
// window), as the kernel counts them for the child.
void BM_StartupToLogin(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string dir = std::filesystem::temp_directory_path() / ("zrnbench-start-" + std::to_string(::getpid()));
        std::vector<std::string> args = {ZRN_HOST_PROGRAM, "--headless", "--frames", "30", "--resources",
                                         ZRN_RESOURCES_DIR, "--writable", dir};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("cannot start the host program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec
                         + usage.ru_stime.tv_usec * 1e-6;
        state.SetIterationTime(cpu);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

} // namespace

void registerHomeBenchmarks()
{
    benchmark::RegisterBenchmark("BM_HomeIdleFrameHeadless", BM_HomeIdleFrameHeadless)
        ->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_HomeFrameDrawn", BM_HomeFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_HomeSessionEnd", BM_HomeSessionEnd)->Iterations(1);
    benchmark::RegisterBenchmark("BM_StartupToLogin", BM_StartupToLogin)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

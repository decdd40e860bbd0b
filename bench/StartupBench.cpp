// Start-up: the host program from its process start to its first presented frame, the login
// scene's (a window on SDL's dummy video driver, then it quits), beside a bare SDL program that
// opens a window and presents one frame. CPU as the kernel counts it for the whole child, and
// wall time from the spawn to the line each prints once its frame is presented.
#include "Benchmarks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end: false when it could not start, failed or never printed a
// line starting with `presented`.
bool runChild(std::vector<std::string> args, const std::string& presented, double& cpuSeconds, double& wallSeconds)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0)
            env.emplace_back(*e);
    env.emplace_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    // The child's output line by line until the one that says its frame is presented.
    bool seen = false;
    std::string line;
    char byte = 0;
    while (::read(out[0], &byte, 1) == 1) {
        if (byte != '\n') {
            line += byte;
            continue;
        }
        if (!seen && line.rfind(presented, 0) == 0) {
            wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            seen = true;
        }
        line.clear();
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec
               + usage.ru_stime.tv_usec * 1e-6;
    return seen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Manual time is the child's CPU; its wall time is the counter "wall_ms".
void timeChild(benchmark::State& state, const std::vector<std::string>& args, const std::string& presented)
{
    double wallSum = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        double cpu = 0, wall = 0;
        if (!runChild(args, presented, cpu, wall)) {
            state.SkipWithError(("cannot run " + args[0]).c_str());
            return;
        }
        state.SetIterationTime(cpu);
        wallSum += wall;
        ++runs;
    }
    state.counters["wall_ms"] = runs ? 1000 * wallSum / static_cast<double>(runs) : 0;
}

void BM_StartupToLoginPresented(benchmark::State& state)
{
    const std::string dir = std::filesystem::temp_directory_path() / ("zrnbench-start-" + std::to_string(::getpid()));
    // The host's summary line follows its last frame's present, before it shuts down.
    timeChild(state, {ZRN_HOST_PROGRAM, "--frames", "1", "--resources", ZRN_RESOURCES_DIR, "--writable", dir},
              "zrnhost: ran 1 frames");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_StartupBareSdl(benchmark::State& state)
{
    timeChild(state, {ZRN_BARE_PROGRAM}, "presented");
}

} // namespace

void registerStartupBenchmarks()
{
    benchmark::RegisterBenchmark("BM_StartupToLoginPresented", BM_StartupToLoginPresented)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StartupBareSdl", BM_StartupBareSdl)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

// zrnbench: the benchmarks of what the player's window does (every screen drawn by SDL's
// software renderer, the window's frame with its present, a drawn battle at the top speed,
// start-up beside a bare SDL program) and of loading and messages, then one table of goals,
// each side of a ratio measured in this run (min / median over the repetitions). Exits 1 when
// a goal in the table is missed.
#include "Allocations.h"
#include "Benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Every repetition's figures of one benchmark: "cpu" and "real" per iteration in microseconds
// (real is the manual time where a benchmark sets it), and each counter.
using Samples = std::map<std::string, std::vector<double>>;

// Keeps every repetition's figures beside the usual console output.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double toUs = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Samples& s = samples[run.benchmark_name()];
            s["cpu"].push_back(run.GetAdjustedCPUTime() * toUs);
            s["real"].push_back(run.GetAdjustedRealTime() * toUs);
            for (const auto& [name, counter] : run.counters)
                s[name].push_back(counter.value);
        }
    }

    std::map<std::string, Samples> samples;
};

double minOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string format(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

class Table {
public:
    explicit Table(const Collector& c) : m_c(c) {}

    // One figure of the benchmark of that name (with or without the arguments the library
    // appends) over its repetitions, scaled; null when it did not run.
    const std::vector<double>* series(const std::string& name, const std::string& figure) const
    {
        for (const auto& [full, samples] : m_c.samples)
            if (full == name || full.compare(0, name.size() + 1, name + "/") == 0) {
                auto it = samples.find(figure);
                return it == samples.end() || it->second.empty() ? nullptr : &it->second;
            }
        return nullptr;
    }

    // A row: what / min / median / the goal and whether it holds (by the median).
    void row(const std::string& what, double min, double median, const std::string& goal, bool ok)
    {
        std::printf("| %-58s | %10.3g | %10.3g | %-14s | %-4s |\n", what.c_str(), min, median, goal.c_str(),
                    ok ? "ok" : "MISS");
        m_failed = m_failed || !ok;
    }
    void missing(const std::string& what)
    {
        std::printf("| %-58s | %10s | %10s | %-14s | %-4s |\n", what.c_str(), "-", "-", "", "n/a");
    }

    // A figure against a goal it must stay at or under (or, with `atLeast`, reach); no goal
    // when `goal` is negative. `scale` converts the figure to the unit shown.
    void figure(const std::string& what, const std::string& name, const std::string& figure, double goal,
                double scale = 1, bool atLeast = false, const std::string& unit = "")
    {
        const std::vector<double>* v = series(name, figure);
        if (!v)
            return missing(what);
        std::vector<double> scaled;
        for (double x : *v)
            scaled.push_back(x * scale);
        const double median = medianOf(scaled);
        const bool ok = goal < 0 || (atLeast ? median >= goal : median <= goal);
        row(what, minOf(scaled), median, goal < 0 ? "" : (atLeast ? ">= " : "<= ") + format(goal) + unit, ok);
    }
    // The slowest of every repetition's figure (the worst frame of the run) against a goal.
    void worst(const std::string& what, const std::string& name, const std::string& figure, double goal,
               const std::string& unit)
    {
        const std::vector<double>* v = series(name, figure);
        if (!v)
            return missing(what);
        const double worst = maxOf(*v);
        std::printf("| %-58s | %10.3g | %10.3g | %-14s | %-4s |\n", what.c_str(), medianOf(*v), worst,
                    ("<= " + format(goal) + unit + " (max)").c_str(), worst <= goal ? "ok" : "MISS");
        m_failed = m_failed || worst > goal;
    }
    // A frame's median CPU time against the budget, in per cent of it.
    void budget(const std::string& what, const std::string& name, double goalPercent)
    {
        figure(what + " (% of 16.7 ms)", name, "median_ms", goalPercent, 100 / kFrameBudgetMs, false, " %");
    }
    void allocs(const std::string& what, const std::string& name)
    {
        if (!Allocations::available())
            return missing(what);
        figure(what, name, "allocs", 0);
    }
    // Ratio of two benchmarks' figures, pairing repetition i with repetition i.
    void ratio(const std::string& what, const std::string& a, const std::string& b, double goal, bool checked,
               const std::string& figure = "cpu")
    {
        const std::vector<double>* sa = series(a, figure);
        const std::vector<double>* sb = series(b, figure);
        if (!sa || !sb)
            return missing(what);
        std::vector<double> r;
        for (size_t i = 0; i < std::min(sa->size(), sb->size()); ++i)
            r.push_back((*sb)[i] > 0 ? (*sa)[i] / (*sb)[i] : 0);
        const double median = medianOf(r);
        row(what, minOf(r), median, checked ? "<= " + format(goal) + "x" : "", !checked || median <= goal);
    }
    bool failed() const { return m_failed; }

private:
    const Collector& m_c;
    bool m_failed = false;
};

const char* const kScreens[] = {"home", "notice", "bag_10_rows", "bag_1000_rows", "formation",
                                "chapter_map", "dungeon_popup", "result_window"};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strncmp(argv[1], "--measure-session=", 18) == 0
        && std::strncmp(argv[2], "--measure-out=", 14) == 0)
        return measureScreenSession(argv[1] + 18, argv[2] + 14);
    // Five repetitions unless told otherwise: the table shows min and median.
    std::vector<char*> args(argv, argv + argc);
    bool repetitions = false;
    for (int i = 1; i < argc; ++i)
        repetitions = repetitions || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    std::string five = "--benchmark_repetitions=5";
    if (!repetitions)
        args.push_back(five.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    registerNetBenchmarks();
    registerTableBenchmarks();
    registerLayoutBenchmarks();
    registerScreenBenchmarks();
    registerBattleBenchmarks();
    registerStartupBenchmarks();

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n| %-58s | %10s | %10s | %-14s | %-4s |\n", "measure", "min", "median", "goal", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(60, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(16, '-').c_str(), std::string(6, '-').c_str());
    Table table(collector);
    // Every screen drawn by SDL's software renderer, as the median frame of each repetition.
    for (const char* screen : kScreens)
        table.budget(std::string("drawn frame: ") + screen, std::string("BM_ScreenDrawn/") + screen, 15);
    table.budget("window frame with its present: home", "BM_HomeWindowed", 15);
    table.budget("idle home frame, headless", "BM_HomeIdleFrameHeadless", 5);
    for (const char* screen : kScreens)
        table.allocs(std::string("allocations per drawn frame: ") + screen, std::string("BM_ScreenDrawn/") + screen);
    table.allocs("allocations per window frame: home", "BM_HomeWindowed");
    table.allocs("allocations per idle frame, headless", "BM_HomeIdleFrameHeadless");
    // A drawn 6 v 6 battle of three waves at speed 2.5, every frame of every repetition.
    const std::string battle = "BM_BattleDrawnAtTopSpeed";
    table.figure("drawn battle, 6 v 6, 3 waves, speed 2.5: median frame (ms)", battle, "median_ms", -1);
    table.figure("drawn battle: mean frame (ms)", battle, "mean_ms", -1);
    table.worst("drawn battle: slowest frame (ms)", battle, "slowest_ms", kFrameBudgetMs, " ms");
    table.figure("drawn battle: frames over the budget (%)", battle, "over_budget_%", -1);
    table.allocs("allocations per drawn battle frame", battle);
    table.figure("drawn battle: battles at speed 2.5 (%)", battle, "speed_kept_%", 100, 1, true);
    table.figure("drawn battle: waves played", battle, "wave_reached", 3, 1, true);
    table.figure("battle frame at speed 2.5, headless (ms)", "BM_BattleFrameAtTopSpeed", "median_ms", 1.0);
    // Start-up to the first presented frame (the login scene's) beside a bare SDL program.
    table.figure("start-up to the first presented login frame, CPU (ms)", "BM_StartupToLoginPresented", "real", -1,
                 1e-3);
    table.figure("bare SDL program presenting one frame, CPU (ms)", "BM_StartupBareSdl", "real", -1, 1e-3);
    table.ratio("start-up CPU / bare SDL program", "BM_StartupToLoginPresented", "BM_StartupBareSdl", 3, true, "real");
    table.figure("start-up to the first presented login frame, wall (ms)", "BM_StartupToLoginPresented", "wall_ms",
                 -1);
    table.figure("bare SDL program presenting one frame, wall (ms)", "BM_StartupBareSdl", "wall_ms", -1);
    table.ratio("start-up wall time / bare SDL program", "BM_StartupToLoginPresented", "BM_StartupBareSdl", 3, true,
                "wall_ms");
    table.ratio("all tables loaded / bare parse", "BM_TablesLoad", "BM_TablesBareParse", 1.5, true);
    // A message of small fields against the floor of writing those fields, and for scale
    // against one memcpy of its bytes.
    table.ratio("message encode / its fields copied raw", "BM_MessageEncode", "BM_MessageRawFields", 3, true);
    table.ratio("message decode / its fields copied raw", "BM_MessageDecode", "BM_MessageRawFields", 3, true);
    table.ratio("message encode / memcpy of its bytes", "BM_MessageEncode", "BM_MessageMemcpy", 0, false);
    table.ratio("message decode / memcpy of its bytes", "BM_MessageDecode", "BM_MessageMemcpy", 0, false);
    table.ratio("frame assembly of 1 MB / memcpy", "BM_BurstAssembly", "BM_BurstMemcpy", 3, true);
    table.ratio("layout read 10x nodes / 1x", "BM_LayoutRead/10", "BM_LayoutRead/1", 12, true);
    // Instructions grow linearly; the rest of the growth is the larger working set in the caches.
    table.ratio("layout read 100x nodes / 1x", "BM_LayoutRead/100", "BM_LayoutRead/1", 150, true);
    table.figure("scene frame of 1000 nodes (ms)", "BM_SceneFramePerNode/1000", "cpu", -1, 1e-3);
    return table.failed() ? 1 : 0;
}

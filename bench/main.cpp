// zrnbench: the benchmarks of what matters to a player's frame and to loading, then one table
// of ratios, each side measured in this run (min / median over the repetitions). Exits 1 when
// a check in the table fails.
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

constexpr double kFrameBudgetUs = 1e6 / 60.0;

struct Samples {
    std::vector<double> cpuUs;  // CPU time per iteration, microseconds
    std::vector<double> realUs; // real (or manual) time per iteration
    std::vector<double> allocs;
};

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
            s.cpuUs.push_back(run.GetAdjustedCPUTime() * toUs);
            s.realUs.push_back(run.GetAdjustedRealTime() * toUs);
            auto allocs = run.counters.find("allocs");
            if (allocs != run.counters.end())
                s.allocs.push_back(allocs->second.value);
        }
    }

    std::map<std::string, Samples> samples;
};

double minOf(std::vector<double> v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class Table {
public:
    explicit Table(const Collector& c) : m_c(c) {}

    // The benchmark of that name, with or without the arguments the library appends.
    const Samples* find(const std::string& name) const
    {
        for (const auto& [full, samples] : m_c.samples)
            if (full == name || full.compare(0, name.size() + 1, name + "/") == 0)
                return &samples;
        return nullptr;
    }

    // A row: what / min / median / the goal and whether it holds (by the median).
    void row(const std::string& what, double min, double median, const std::string& goal, bool ok)
    {
        std::printf("| %-52s | %10.3g | %10.3g | %-18s | %-4s |\n", what.c_str(), min, median, goal.c_str(),
                    ok ? "ok" : "MISS");
        m_failed = m_failed || !ok;
    }
    void missing(const std::string& what) { std::printf("| %-52s | %10s | %10s | %-18s | %-4s |\n", what.c_str(), "-", "-", "", "n/a"); }

    // Ratio of two benchmarks' CPU times, pairing repetition i with repetition i.
    void ratio(const std::string& what, const std::string& a, const std::string& b, double goal, bool checked)
    {
        const Samples* sa = find(a);
        const Samples* sb = find(b);
        if (!sa || !sb || sa->cpuUs.empty() || sb->cpuUs.empty())
            return missing(what);
        std::vector<double> r;
        for (size_t i = 0; i < std::min(sa->cpuUs.size(), sb->cpuUs.size()); ++i)
            r.push_back(sb->cpuUs[i] > 0 ? sa->cpuUs[i] / sb->cpuUs[i] : 0);
        const double median = medianOf(r);
        row(what, minOf(r), median, checked ? "<= " + format(goal) + "x" : "", !checked || median <= goal);
    }
    void budget(const std::string& what, const std::string& a, double goalPercent)
    {
        const Samples* s = find(a);
        if (!s || s->cpuUs.empty())
            return missing(what);
        std::vector<double> p;
        for (double us : s->cpuUs)
            p.push_back(100 * us / kFrameBudgetUs);
        row(what + " (% of 16.7 ms)", minOf(p), medianOf(p), "<= " + format(goalPercent) + " %", medianOf(p) <= goalPercent);
    }
    void allocs(const std::string& what, const std::string& a, double goal)
    {
        const Samples* s = find(a);
        if (!Allocations::available() || !s || s->allocs.empty())
            return missing(what);
        row(what, minOf(s->allocs), medianOf(s->allocs), "<= " + format(goal), medianOf(s->allocs) <= goal);
    }
    void plain(const std::string& what, const std::string& a, bool real)
    {
        const Samples* s = find(a);
        if (!s || s->cpuUs.empty())
            return missing(what);
        const std::vector<double>& v = real ? s->realUs : s->cpuUs;
        row(what, minOf(v) / 1000, medianOf(v) / 1000, "", true);
    }
    // CPU per iteration in milliseconds against a goal.
    void frame(const std::string& what, const std::string& a, double goalMs)
    {
        const Samples* s = find(a);
        if (!s || s->cpuUs.empty())
            return missing(what);
        const double median = medianOf(s->cpuUs) / 1000;
        row(what, minOf(s->cpuUs) / 1000, median, "<= " + format(goalMs) + " ms", median <= goalMs);
    }
    bool failed() const { return m_failed; }

private:
    static std::string format(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }

    const Collector& m_c;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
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
    registerHomeBenchmarks();
    registerBattleBenchmarks();

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n| %-52s | %10s | %10s | %-18s | %-4s |\n", "measure", "min", "median", "goal", "");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(20, '-').c_str(), std::string(6, '-').c_str());
    Table table(collector);
    table.budget("idle home frame, headless", "BM_HomeIdleFrameHeadless", 5);
    table.budget("home frame drawn (desktop renderer)", "BM_HomeFrameDrawn", 15);
    table.allocs("allocations per idle frame, headless", "BM_HomeIdleFrameHeadless", 0);
    table.allocs("allocations per drawn frame", "BM_HomeFrameDrawn", 0);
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
    table.plain("scene frame of 1000 nodes (ms)", "BM_SceneFramePerNode/1000", false);
    table.frame("battle frame at speed 2.5, headless (ms)", "BM_BattleFrameAtTopSpeed", 1.0);
    table.plain("start-up to the login window, CPU (ms)", "BM_StartupToLogin", true);
    return table.failed() ? 1 : 0;
}

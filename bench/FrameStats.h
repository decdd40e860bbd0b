/*
 * Turns per-frame costs into benchmark counters. start() takes a baseline of the thread's CPU
 * clock and the allocation count; frameDone() stores the difference since the baseline and moves
 * it on, while add() stores figures measured elsewhere. report() sorts what was stored and writes
 * the summary. Call start() again after work between frames, or the next frame is charged for it.
 */
#pragma once

#include "Allocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

// Each frame's thread CPU time and allocations, reported as counters: the median and slowest
// frame (ms), the share of frames over the 16.7 ms budget, and the median frame's allocations
// with the share of frames that allocated at all.
class FrameStats {
public:
    static constexpr double kBudgetMs = 1000.0 / 60.0;

    // Reserved up front because frameDone() stores a frame after reading the clock and count: a
    // growing vector would be charged to the next frame.
    FrameStats() { m_frames.reserve(1 << 16); }
    void start()
    {
        m_cpu = cpuMs();
        m_allocs = Allocations::count();
    }
    void frameDone()
    {
        const double now = cpuMs();
        const uint64_t allocs = Allocations::count();
        add(now - m_cpu, allocs - m_allocs);
        m_cpu = now;
        m_allocs = allocs;
    }
    // A frame measured elsewhere.
    void add(double ms, uint64_t allocs)
    {
        // Once the reserve is full, later frames are dropped, so the figures then describe the
        // earliest frames.
        if (m_frames.size() < m_frames.capacity())
            m_frames.push_back(Frame{ms, allocs});
    }
    void report(benchmark::State& state) const
    {
        if (m_frames.empty())
            return;
        std::vector<double> ms;
        std::vector<uint64_t> allocs;
        for (const Frame& f : m_frames) {
            ms.push_back(f.ms);
            allocs.push_back(f.allocs);
        }
        // Sorted separately, so an index no longer pairs a time with its own frame's allocations.
        std::sort(ms.begin(), ms.end());
        std::sort(allocs.begin(), allocs.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        const auto over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > kBudgetMs; });
        state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
        // With an even count this is the upper middle: of 4 frames, index 2, the third smallest.
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["slowest_ms"] = ms.back();
        state.counters["over_budget_%"] = 100.0 * static_cast<double>(over) / static_cast<double>(ms.size());
        if (Allocations::available()) {
            state.counters["allocs"] = static_cast<double>(allocs[allocs.size() / 2]);
            const auto allocating = std::count_if(allocs.begin(), allocs.end(), [](uint64_t n) { return n > 0; });
            state.counters["alloc_frames_%"] = 100.0 * static_cast<double>(allocating) / static_cast<double>(allocs.size());
        }
    }

    static double cpuMs()
    {
        timespec t{};
        // The thread's own clock leaves out sleeping and the work of other threads.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    }

private:
    struct Frame {
        double ms;
        uint64_t allocs;
    };
    std::vector<Frame> m_frames;
    double m_cpu = 0;
    uint64_t m_allocs = 0;
};

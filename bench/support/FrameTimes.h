#pragma once
// Per-frame CPU times of a benchmark: the thread's own clock, so that other programs on the machine
// do not count into a frame, and the 50th and 99th percentiles and the maximum of a run's frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <vector>

namespace bench {

inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Sorts `frames` (milliseconds) and reports p50_ms, p99_ms and max_ms; nothing for no frame.
inline void ReportFrameTimes(benchmark::State& state, std::vector<double>& frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const auto last = static_cast<double>(frames.size() - 1);
    const auto at = [&](double q) { return frames[static_cast<std::size_t>(q * last)]; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = frames.back();
}

} // namespace bench

#pragma once
// Runs a world's frames as a benchmark's iterations and reports the heap allocations per frame, over
// all frames and over the steady ones. The world's Frame() answers true for a frame that started
// something (a throw, a pop-up), which may allocate and does not count as steady.

#include "bench/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace bench {

template <class World>
void MeasureSteadyFrames(benchmark::State& state, World& world) {
    long long allocations = 0, steadyAllocations = 0, steadyFrames = 0;
    for (auto _ : state) {
        ResetAllocations();
        const bool started = world.Frame();
        const long long made = Allocations();
        allocations += made;
        if (!started) {
            steadyAllocations += made;
            ++steadyFrames;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["allocs_per_steady_frame"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
}

} // namespace bench

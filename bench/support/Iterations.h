#pragma once
// The iteration count of a benchmark that fixes its own: the count given, or one iteration in a brief
// run (QUARNIS_BENCH_BRIEF set in the environment, as scripts/bench sets it), which only shows that the
// benchmark runs through without an error.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

inline benchmark::IterationCount FixedIterations(benchmark::IterationCount count) {
    return std::getenv("QUARNIS_BENCH_BRIEF") != nullptr ? 1 : count;
}

} // namespace bench

// One message through the log to a sink that keeps nothing, from one thread and from four at once.

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LogMessage(benchmark::State& state) {
    if (state.thread_index() == 0)
        engine::Log::SetSink([](const engine::LogEntry& entry) { benchmark::DoNotOptimize(&entry); });
    const long long before = bench::Allocations();
    for (auto _ : state) engine::Log::Message("a short message");
    if (state.thread_index() == 0) {
        state.counters["allocations/message"] = benchmark::Counter(
            static_cast<double>(bench::Allocations() - before) / state.threads(), benchmark::Counter::kAvgIterations);
        engine::Log::SetSink({});
    }
}
BENCHMARK(BM_LogMessage)->Threads(1)->Threads(4)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

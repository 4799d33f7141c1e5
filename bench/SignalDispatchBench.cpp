// A steady dispatch of a signal to a few member-bound listeners must not allocate.

#include "bench/support/AllocationCounter.h"
#include "platform/runtime/Delegate.h"
#include "platform/signals/Signal.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Listener {
    long long sum = 0;
    void OnValue(int v) { sum += v; }
};

void BM_SignalIntDispatchToFourListeners(benchmark::State& state) {
    std::array<Listener, 4> listeners;
    platform::signals::Signal<int> signal;
    for (Listener& l : listeners) {
        signal.AddListener(platform::runtime::Delegate<void(int)>::Bind(&l, &Listener::OnValue));
    }
    int value = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        signal.Dispatch(++value);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(listeners[3].sum);
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (listeners[0].sum == 0) state.SkipWithError("the listeners were not called");
    if (allocations != 0) state.SkipWithError("a dispatch with unchanged listeners allocated");
}
BENCHMARK(BM_SignalIntDispatchToFourListeners);

} // namespace

BENCHMARK_MAIN();

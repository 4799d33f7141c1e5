// A steady dispatch of a signal to a few member-bound listeners must not allocate, whether the
// listeners are plain objects or engine components (whose liveness each dispatch tests).

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Checks that dispatching a signal to four bound listeners allocates nothing, and fails the
// benchmark if it does. MeasureDispatch holds the signal and does the work for both kinds of
// listener; its callers only create the listeners and keep them alive until it returns.
struct Listener {
    long long sum = 0;
    void OnValue(int v) { sum += v; }
};

class ListenerComponent : public engine::Component {
public:
    long long sum = 0;
    void OnValue(int v) { sum += v; }
};

// L needs a sum member and an OnValue(int) method. The signal is a local, so its bindings are gone
// before the caller's listeners are.
template <class L>
void MeasureDispatch(benchmark::State& state, const std::array<L*, 4>& listeners) {
    base::signals::Signal<int> signal;
    for (L* l : listeners) signal.AddListener(base::runtime::Delegate<void(int)>::Bind(l, &L::OnValue));
    int value = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // Counting up from 1 makes every early sum positive: three dispatches give 1 + 2 + 3 = 6,
        // so a sum of 0 shows that no listener was called.
        signal.Dispatch(++value);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    benchmark::DoNotOptimize(listeners[3]->sum);
    state.counters["allocs_per_dispatch"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (listeners[0]->sum == 0) state.SkipWithError("the listeners were not called");
    // Tests the total and not the average, so one allocation in a million dispatches is enough to
    // fail.
    if (allocations != 0) state.SkipWithError("a dispatch with unchanged listeners allocated");
}

void BM_SignalIntDispatchToFourListeners(benchmark::State& state) {
    std::array<Listener, 4> listeners;
    MeasureDispatch<Listener>(state, {&listeners[0], &listeners[1], &listeners[2], &listeners[3]});
}
BENCHMARK(BM_SignalIntDispatchToFourListeners);

void BM_SignalIntDispatchToFourComponents(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* object = engine::SceneObject::Create("listeners");
    std::array<ListenerComponent*, 4> listeners{};
    for (ListenerComponent*& l : listeners) l = object->AddComponent<ListenerComponent>();
    // Returns with the signal already destroyed, so the Reset below removes components that no
    // binding points to.
    MeasureDispatch<ListenerComponent>(state, listeners);
    engine::World::Reset();
}
BENCHMARK(BM_SignalIntDispatchToFourComponents);

} // namespace

BENCHMARK_MAIN();

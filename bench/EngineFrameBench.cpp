// The cost of a steady frame: 10,000 updating behaviours, stepped by the headless driver.
// Reports the time per component per frame and the heap allocations of one steady frame.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

// Keep this a multiple of 10: BuildWorld makes kComponents / 10 objects of 10 tickers, and the
// time per component divides by this number.
constexpr int kComponents = 10'000;

class Ticker : public engine::ScriptBehaviour {
public:
    long long ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ticks += 2; }
};

// Never finishes: each resume suspends again until the next frame, so the number of running
// routines stays constant while frames are timed.
engine::Routine EveryFrame() {
    for (;;) co_await engine::NextFrame{};
}

void BuildWorld(int routines) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    for (int i = 0; i < kComponents / 10; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("o");
        for (int j = 0; j < 10; ++j) {
            Ticker* t = object->AddComponent<Ticker>();
            // i * 10 + j numbers the tickers from 0 to 9,999; with routines at 1000, those on
            // objects 0 to 99 get a routine each.
            if (i * 10 + j < routines) t->StartRoutine(EveryFrame());
        }
    }
}

void SteadyFrame(benchmark::State& state, int routines) {
    BuildWorld(routines);
    engine::HeadlessDriver driver(0.02f);
    driver.Run(3); // starts run, lists settle
    // Reset after the warm-up, so the count covers the single step that follows and not the
    // start-up.
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // The inverted rate is elapsed time divided by iterations times components: frames of 100 µs
    // over 10,000 components give 10 ns.
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

void BM_SteadyFrame(benchmark::State& state) { SteadyFrame(state, 0); }
void BM_SteadyFrameWithRoutines(benchmark::State& state) { SteadyFrame(state, 1000); }

BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameWithRoutines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The cost of the effects framework's update loop in a steady frame: 1,000 registered components, each
// with a trivial per-frame operation (time per action of one pass, heap allocations of a pass and of a
// whole engine frame around it).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "visuals/core/FastUpdate.h"
#include "visuals/core/UpdateInEditorCore.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kComponents = 1000;

class Ticker : public quarnis::UpdateInEditorCore {
public:
    long long ticks = 0;

protected:
    void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
};

void Populate(engine::HeadlessDriver& driver) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    for (int i = 0; i < kComponents; ++i) engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 3; ++i) driver.Step();
}

void BM_PassOf1000Components(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    Populate(driver);
    bench::ResetAllocations();
    quarnis::FastUpdate::UpdateFromRunner();
    const long long passAllocations = bench::Allocations();
    bench::ResetAllocations();
    driver.Step();
    const long long frameAllocations = bench::Allocations();
    for (auto _ : state) quarnis::FastUpdate::UpdateFromRunner();
    state.counters["allocations_per_pass"] = static_cast<double>(passAllocations);
    state.counters["allocations_per_frame"] = static_cast<double>(frameAllocations);
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

// The whole engine frame, for comparison: the runner is one behaviour among the frame's others.
void BM_EngineFrameWith1000Components(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    Populate(driver);
    for (auto _ : state) driver.Step();
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_PassOf1000Components);
BENCHMARK(BM_EngineFrameWith1000Components);

BENCHMARK_MAIN();

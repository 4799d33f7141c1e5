// The cost of advancing a sequencer in a steady frame: 200 immediate tween actions whose tweens run,
// and a parallel main sequence of 200 callback actions waiting out their delays (time per action per
// frame, heap allocations of a steady frame).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "view/sequencer/CallbackSequenceAction.h"
#include "view/sequencer/Sequencer.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "platform/tween/Tweens.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times Sequencer::Update alone, with all actions unfinished: one case holds running tweens, the
// other callbacks that wait. Both cases start from an empty world, add their actions, run a few
// frames to get past first-time work, count the allocations of a single Update and only then enter
// the timed loop. The driver is not stepped inside that loop, so the engine's own frame is not in
// the figures.
constexpr int kActions = 200;

void BM_SteadyFrameOf200ImmediateTweenActions(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    // Sized once and never grown: each tween's getter and setter keep a raw pointer to an element,
    // which a reallocation would leave dangling.
    std::vector<float> values(kActions, 0.0f);
    quarnis::Sequencer sequencer;
    for (int i = 0; i < kActions; ++i) {
        float* slot = &values[static_cast<std::size_t>(i)];
        auto tween =
            platform::tween::Tweens::To<float>([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, 1e6f);
        sequencer.AddSingleImmediate(std::make_shared<quarnis::TweenSequenceAction>(tween, 0.0f));
    }
    engine::HeadlessDriver driver(0.02f);
    for (int i = 0; i < 3; ++i) {
        driver.Step();
        sequencer.Update();
    }
    bench::ResetAllocations();
    sequencer.Update();
    const long long allocations = bench::Allocations();
    for (auto _ : state) sequencer.Update();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // A rate inverted is time per action: 1,000 updates taking 1 ms in all are 200,000 actions, so
    // 5 ns each.
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(state.iterations()) * kActions,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

void BM_SteadyFrameOfAParallelSequenceWaiting(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    quarnis::Sequencer sequencer;
    // The time per action divides by all 200 actions, which holds only if they wait side by side
    // and not one after another.
    sequencer.MainSequence->RunActionsInParallel = true;
    // The huge delay keeps the empty callbacks from coming due during the run.
    for (int i = 0; i < kActions; ++i) sequencer.Append(std::make_shared<quarnis::CallbackSequenceAction>([] {}, 1e9f));
    engine::HeadlessDriver driver(0.02f);
    for (int i = 0; i < 3; ++i) {
        driver.Step();
        sequencer.Update();
    }
    bench::ResetAllocations();
    sequencer.Update();
    const long long allocations = bench::Allocations();
    for (auto _ : state) sequencer.Update();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(state.iterations()) * kActions,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_SteadyFrameOf200ImmediateTweenActions);
BENCHMARK(BM_SteadyFrameOfAParallelSequenceWaiting);

BENCHMARK_MAIN();

// The cost of a steady frame with 200 delta bars animating at once on the global sequencer: each bar's
// action plays its tween, which moves the bar's displayed progress, its view's fill and raises its
// change to a colour controller (time per bar per frame, heap allocations of a steady frame).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "view/progress/DeltaProgressBarColorController.h"
#include "view/progress/DeltaProgressBarController.h"
#include "view/progress/DeltaProgressBarView.h"
#include "view/sequencer/GlobalSequencer.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures the same 200 animating bars in two ways: through a whole engine frame, and through the
// global sequencer's Update alone. BuildBars resets the world, registers a fresh sequencer as the
// service and starts one long animation per bar; Settle then steps a few frames to get the
// start-up work out of the way. Each benchmark counts the allocations of a single pass first and
// times the following passes without counting.
constexpr int kBars = 200;

engine::Image* FillImage(const char* name, engine::Transform* parent) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->GetTransform()->SetParent(parent);
    return object->AddComponent<engine::Image>();
}

// A world of 200 delta bars, each animating a loss over a very long time.
std::shared_ptr<quarnis::GlobalSequencer> BuildBars() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    auto global = std::make_shared<quarnis::GlobalSequencer>();
    // Registered before the bars exist, so that the animations they start below go to the
    // sequencer this function returns.
    quarnis::RegisterService<quarnis::IGlobalSequencer>(std::shared_ptr<quarnis::IGlobalSequencer>(global));
    for (int i = 0; i < kBars; ++i) {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Bar");
        auto* view = object->AddComponent<quarnis::DeltaProgressBarView>();
        view->MainFillImage = FillImage("Main", object->GetTransform());
        view->DeltaFillImage = FillImage("Delta", object->GetTransform());
        auto* bar = object->AddComponent<quarnis::DeltaProgressBarController>();
        bar->ProgressBarView = view;
        // At 0.02 s a frame, a tween of a million seconds needs 50 million frames, so the bars are
        // still animating when the timing ends.
        bar->Duration = 1e6f;
        bar->Delay = 0.0f;
        // Sets the starting point without an animation; the later call to 0.1 then has a loss of
        // 0.8 to animate. The view is assigned before this, so it is there for the first progress
        // value.
        bar->JumpToProgress(0.9f);
        // Added before the animated change starts, so the colour controller is already on the
        // object when it does.
        object->AddComponent<quarnis::DeltaProgressBarColorController>();
        bar->SetProgressValue(0.1f);
    }
    return global;
}

void Settle(engine::HeadlessDriver& driver) {
    for (int i = 0; i < 5; ++i) driver.Step();
}

void BM_SteadyFrameOf200AnimatingDeltaBars(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    const auto global = BuildBars();
    Settle(driver);
    bench::ResetAllocations();
    // Allocations are taken from this one frame only, which keeps the benchmark's own loop out of
    // the count.
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // Shows whether the bars were really running: a number far from 200 means that the time per
    // bar is not what its name says.
    state.counters["immediate_actions"] = static_cast<double>(global->ImmediateCount());
    state.counters["ns_per_bar"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBars,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

void BM_GlobalSequencerUpdateOf200AnimatingDeltaBars(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    const auto global = BuildBars();
    Settle(driver);
    bench::ResetAllocations();
    global->Update();
    const long long allocations = bench::Allocations();
    // No driver step comes between these updates, so the rest of the engine's frame is left out.
    // The gap to the whole-frame benchmark is the cost outside the sequencer.
    for (auto _ : state) global->Update();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["ns_per_action"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBars,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_SteadyFrameOf200AnimatingDeltaBars);
BENCHMARK(BM_GlobalSequencerUpdateOf200AnimatingDeltaBars);

BENCHMARK_MAIN();

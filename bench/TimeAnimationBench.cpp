// The cost of the effects framework's time-driven animation in a steady frame: 1,000 transform
// animators (position on a circle and scale, eased, looping) run by the update loop, and 1,000 bare time
// controllers (time per animator of one pass, per controller update, and the heap allocations of a
// steady pass and of a whole engine frame around it).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "visuals/animation/TimeControler.h"
#include "visuals/animation/TransformAnimatorUltimate.h"
#include "visuals/core/FastUpdate.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Doubles as the factor that turns iterations into single updates in both rate counters below. The
// benchmark names spell out 1000 themselves, so a change here has to be carried into them.
constexpr int kCount = 1000;

using quarnis::Lumetra::Framework::Animation::TimeControler::TimeControler;
using quarnis::Lumetra::Framework::Animation::TransformAnimator::PositionSettings;
using quarnis::Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;

// Discards whatever an earlier benchmark left in the world, then fills a new scene. The caller
// builds the driver first and must keep it for the frames run at the end.
void Populate(engine::HeadlessDriver& driver) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    for (int i = 0; i < kCount; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Pulse");
        // The object stays inactive while its animator is added and configured, so activation at
        // the end of the loop body meets finished settings.
        object->SetActive(false);
        auto* animator = object->AddComponent<TransformAnimatorUltimate>();
        animator->Position = true;
        animator->PositionSettings._Shape = PositionSettings::Shape::Circle;
        animator->PositionSettings.Range = {2.0f, 1.0f};
        animator->Scale = true;
        animator->GlobalTimeSettings.EaseFunction = TimeControler::EaseFunctions::InOutCubic;
        // Durations run from 0.5 s for i = 0 to 1.499 s for i = 999, which spreads the loop ends
        // over many frames instead of bunching them in one.
        animator->GlobalTimeSettings.Duration = 0.5f + 0.001f * static_cast<float>(i);
        animator->GlobalTimeSettings.Delay = 0.1f;
        object->SetActive(true);
    }
    // Start-up work of the first frames happens here, before any caller starts counting.
    for (int i = 0; i < 3; ++i) driver.Step();
}

void BM_PassOf1000TransformAnimators(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    Populate(driver);
    bench::ResetAllocations();
    // Calls the update loop directly, so this count leaves out the rest of the engine frame. The
    // count around driver.Step() below takes in the whole frame. Both come from a single run, not
    // from an average over the timed loop.
    quarnis::FastUpdate::UpdateFromRunner();
    const long long passAllocations = bench::Allocations();
    bench::ResetAllocations();
    driver.Step();
    const long long frameAllocations = bench::Allocations();
    for (auto _ : state) quarnis::FastUpdate::UpdateFromRunner();
    state.counters["allocations_per_pass"] = static_cast<double>(passAllocations);
    state.counters["allocations_per_frame"] = static_cast<double>(frameAllocations);
    // kIsRate divides by the elapsed time and kInvert flips the result into seconds per animator.
    // For example, 10 passes make 10,000 updates; in 0.002 s that is 5,000,000 per second,
    // inverted 0.0000002 s, which the console prints as 200n.
    state.counters["ns_per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

// Needs neither world nor driver: the controllers are plain values in a vector, advanced by
// passing the time step in by hand.
void BM_UpdateOf1000Controllers(benchmark::State& state) {
    std::vector<TimeControler> controllers(kCount);
    for (int i = 0; i < kCount; ++i) {
        controllers[static_cast<std::size_t>(i)].EaseFunction = TimeControler::EaseFunctions::OutElastic;
        controllers[static_cast<std::size_t>(i)].Duration = 0.5f + 0.001f * static_cast<float>(i);
        controllers[static_cast<std::size_t>(i)].Play();
    }
    // Takes the first update after Play out of the counted pass.
    for (TimeControler& c : controllers) c.Update(0.02f);
    bench::ResetAllocations();
    for (TimeControler& c : controllers) benchmark::DoNotOptimize(c.Update(0.02f));
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        for (TimeControler& c : controllers) benchmark::DoNotOptimize(c.Update(0.016f));
    }
    state.counters["allocations_per_pass"] = static_cast<double>(allocations);
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_PassOf1000TransformAnimators);
BENCHMARK(BM_UpdateOf1000Controllers);

BENCHMARK_MAIN();

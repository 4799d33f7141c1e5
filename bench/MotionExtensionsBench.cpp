// The cost of the motion extensions in a steady frame: 500 blendable punches and 500 parabolic moves
// toward their targets advanced every frame (time per motion, heap allocations per frame), and making
// one of each once the tween pool is warm (allocations per motion made).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "core/extensions/MotionExtensions.h"

#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using platform::tween::LoopType;
using quarnis::MotionExtensions;

// Measures motions on transforms in two ways: many running at once, and the making of new ones.
// The first benchmark fills a fresh world with looping motions, steps a headless driver past the
// opening frames, counts the allocations of one step and then times further steps. The second
// makes and kills motions without stepping a driver, so nothing in it ever advances. Both begin
// and end with World::Reset, because the world is reached through static calls and outlives each
// benchmark.
constexpr int kEach = 500;

engine::Transform* NewTransform(const std::string& name, engine::Vector3 position) {
    engine::Transform* t = engine::SceneObject::Create(name)->GetTransform();
    t->SetPosition(position);
    return t;
}

void BM_SteadyFrameOf500PunchesAnd500Parabolas(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    for (int i = 0; i < kEach; ++i) {
        const float x = static_cast<float>(i);
        engine::Transform* punched = NewTransform("punched", {x, 0, 0});
        MotionExtensions::BlendablePunchPosition(punched, {0, 1, 0}, 0.5f).SetLoops(-1, LoopType::Restart);
        engine::Transform* flying = NewTransform("flying", {x, 0, 0});
        engine::Transform* target = NewTransform("target", {x, 10, 0});
        MotionExtensions::MoveParabola(flying, target, {0, 0.5f, 0}, {0, 0, 1}, 2.0f, 0.8f, true)
            .SetLoops(-1, LoopType::Yoyo);
    }
    engine::HeadlessDriver driver(0.02f);
    // Work done only in the first frames after creation falls in these steps, outside the count
    // and the timing.
    driver.Run(3);
    bench::ResetAllocations();
    driver.Step();
    // Read at once into a local, so that neither the timed loop nor filling the counters can add
    // to the figure of this single step.
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // Each step advances 2 * 500 = 1000 motions. The inverted rate is elapsed time over motions,
    // in seconds: a step of 100 µs gives 1e-7, which is 100 ns.
    state.counters["ns_per_motion"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kEach,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

void BM_MakeAPunchAndAParabola(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::Transform* t = NewTransform("t", {});
    engine::Transform* target = NewTransform("target", {5, 5, 0});
    MotionExtensions::BlendablePunchPosition(t, {0, 1, 0}, 0.5f).Kill(); // warms the pool
    MotionExtensions::MoveParabola(t, target, {}, {0, 0, 1}, 2.0f, 0.8f, false).Kill();
    bench::ResetAllocations();
    long long made = 0;
    for (auto _ : state) {
        MotionExtensions::BlendablePunchPosition(t, {0, 1, 0}, 0.5f);
        MotionExtensions::MoveParabola(t, target, {}, {0, 0, 1}, 2.0f, 0.8f, false);
        // Ends both motions made in this pass, so that they do not pile up on t from one iteration
        // to the next.
        platform::tween::Tweens::Kill(t);
        made += 2;
    }
    state.counters["allocations_per_motion"] = static_cast<double>(bench::Allocations()) / static_cast<double>(made);
    engine::World::Reset();
}

BENCHMARK(BM_SteadyFrameOf500PunchesAnd500Parabolas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeAPunchAndAParabola);

} // namespace

BENCHMARK_MAIN();

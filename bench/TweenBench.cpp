// The cost of the tween library's hot paths: a steady frame advancing 5,000 running float tweens
// (time per tween, heap allocations per frame), and making and killing a tween once the pool is warm
// (allocations per tween made), plain, curve-eased and as a canvas-group fade.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/Tweens.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/AnimationCurve.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using platform::tween::Ease;
using platform::tween::LoopType;
using platform::tween::Tween;
using platform::tween::Tweens;

// Sizes the value array, sets the number of tweens and scales the per-tween rate, so these three
// stay in agreement.
constexpr int kTweens = 5'000;

// Getter and setter capture the bare pointer, so the float must stay alive and at the same address
// for as long as the tween can run.
Tween FloatTween(float* slot) {
    return Tweens::To<float>([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, 1.0f);
}

void BM_SteadyFrameOf5000FloatTweens(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    // Sized once and not resized afterwards: growing the vector could move its floats and leave
    // the tweens with dangling pointers.
    std::vector<float> values(kTweens, 0.0f);
    // Endless yoyo loops keep the tweens running for however many frames the library asks for.
    // Otherwise they would finish and later frames would have less to do.
    for (int i = 0; i < kTweens; ++i) FloatTween(&values[i]).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    engine::HeadlessDriver driver(0.02f);
    // Three frames take the tweens past their start before the allocation count of one frame is
    // taken.
    driver.Run(3);
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        driver.Step();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The world is reset while the values the tweens point to are still in scope.
    engine::World::Reset();
}

void BM_MakeAndKillAFloatTween(benchmark::State& state) {
    engine::World::Reset();
    float value = 0.0f;
    // Uses the same chain of calls as the loop, so the slot it frees has already held a delay and
    // a completion callback.
    FloatTween(&value).SetDelay(0.1f).OnComplete([&value] { value = 2.0f; }).Kill(); // warms the pool
    bench::ResetAllocations();
    long long made = 0;
    for (auto _ : state) {
        // There is no driver and no frame here, so the measurement covers making, configuring and
        // killing only, not advancing.
        Tween t = FloatTween(&value).SetDelay(0.1f).OnComplete([&value] { value = 2.0f; });
        t.Kill();
        ++made;
    }
    // The allocation count is read before the world is reset, which keeps the clean-up out of the
    // figure.
    state.counters["allocations_per_tween"] = static_cast<double>(bench::Allocations()) / static_cast<double>(made);
    engine::World::Reset();
}

// The curve is copied into the tween; a reused slot keeps the memory of the curve it held before.
void BM_MakeAndKillACurveEasedTween(benchmark::State& state) {
    engine::World::Reset();
    float value = 0.0f;
    // Made once outside the loop, so building the curve is not charged to the tween.
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // This first tween leaves a slot that has held a curve of the same size, which is what the
    // loop then reuses.
    FloatTween(&value).SetEase(curve).Kill();
    bench::ResetAllocations();
    long long made = 0;
    for (auto _ : state) {
        Tween t = FloatTween(&value).SetEase(curve);
        t.Kill();
        ++made;
    }
    state.counters["allocations_per_tween"] = static_cast<double>(bench::Allocations()) / static_cast<double>(made);
    engine::World::Reset();
}

// Each round kills by target, not through the returned handle as in the two benchmarks above, so
// the time includes finding the group's tweens.
void BM_MakeAndKillACanvasGroupFade(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    auto* group = engine::SceneObject::Create("panel")->AddComponent<engine::CanvasGroup>();
    platform::tween::CanvasGroupTweens::Fade(group, 0.0f, 1.0f).Kill();
    bench::ResetAllocations();
    long long made = 0;
    for (auto _ : state) {
        platform::tween::CanvasGroupTweens::Fade(group, 0.0f, 1.0f);
        // The fade's handle was dropped, so the tween is found through the canvas group it belongs
        // to.
        Tweens::Kill(group);
        ++made;
    }
    state.counters["allocations_per_tween"] = static_cast<double>(bench::Allocations()) / static_cast<double>(made);
    engine::World::Reset();
}

BENCHMARK(BM_SteadyFrameOf5000FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeAndKillAFloatTween);
BENCHMARK(BM_MakeAndKillACurveEasedTween);
BENCHMARK(BM_MakeAndKillACanvasGroupFade);

} // namespace

BENCHMARK_MAIN();

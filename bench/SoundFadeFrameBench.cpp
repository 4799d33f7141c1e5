// The sound middleware in a steady frame: 256 playing variations fading their volume, stepped by the
// headless driver, must not allocate; and the cost of starting a play of a named group among 64.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds a tree of 64 sound groups with 4 variations each, 256 in all, and measures two things on
// it: a driver frame while every variation fades, and the start of a play by group name.
// BuildWorld resets the engine first, so each case begins with its own tree. The steady-frame case
// fails if it allocates or if its fade has ended.
constexpr int kGroups = 64;
constexpr int kVariations = 4;

engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
}

// The pointers returned are not owned by the caller; they serve only until the next World::Reset.
std::vector<engine::SoundGroupVariation*> BuildWorld() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* sounds = engine::SceneObject::Create("Sounds");
    std::vector<engine::SoundGroupVariation*> variations;
    for (int g = 0; g < kGroups; ++g) {
        engine::SceneObject* group = Child(sounds, "Group" + std::to_string(g));
        group->AddComponent<engine::SoundGroup>();
        for (int v = 0; v < kVariations; ++v) {
            variations.push_back(Child(group, "V" + std::to_string(v))->AddComponent<engine::SoundGroupVariation>());
        }
    }
    // Added last, when the root already holds every group and variation.
    sounds->AddComponent<engine::SoundMiddleware>();
    return variations;
}

void BM_SteadyFrameWithFadingVariations(benchmark::State& state) {
    std::vector<engine::SoundGroupVariation*> variations = BuildWorld();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(3);
    for (engine::SoundGroupVariation* variation : variations) {
        variation->Play(0.0f, 1.0f);
        variation->FadeToVolume(1.0f, 1.0e9f); // fades for the whole run
    }
    // Takes the first frame after the plays and fades out of the count, so that only a steady
    // frame is measured.
    driver.Step();
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    // Guards the result: without a running fade, a count of zero allocations would say nothing.
    // The first variation stands for the rest, as all got the same calls.
    if (!variations.front()->IsFading()) state.SkipWithError("the variations stopped fading");
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
    engine::World::Reset();
}
BENCHMARK(BM_SteadyFrameWithFadingVariations)->Unit(benchmark::kMicrosecond);

void BM_PlayNamedGroupAmongSixtyFour(benchmark::State& state) {
    BuildWorld();
    // Names the last group added, Group63, and is built once, outside the loop, so that making the
    // string is not part of a play.
    const std::string last = "Group" + std::to_string(kGroups - 1);
    const long long before = bench::Allocations();
    // No frame is stepped between plays, so the time is that of the PlaySound calls alone.
    for (auto _ : state) {
        auto result = engine::SoundMiddleware::PlaySound(last);
        benchmark::DoNotOptimize(result);
    }
    state.counters["allocs_per_play"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before) /
                                                           static_cast<double>(state.iterations()));
    engine::World::Reset();
}
BENCHMARK(BM_PlayNamedGroupAmongSixtyFour);

} // namespace

BENCHMARK_MAIN();

// Pooled objects after their preload: a take-out and recycle pair of the framework's pools, a spawn
// and despawn pair of a spawn pool, and the look-up of a component up the hierarchy. After a warm-up
// none of them should allocate.

#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/pools/PooledObjects.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "platform/spawnpool/ISpawnable.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures pairs of taking an object from a pool and giving it back, and a component search up a
// chain of parents. Both pool benchmarks start from NewShot, which resets the world and returns an
// inactive template; they fill a pool from it, pass copies through WarmUp and only then read the
// allocation counter. Count turns the difference since that reading into allocations per
// iteration. The parent search needs no pool and builds its own chain of objects.
struct Shot : engine::ScriptBehaviour, platform::spawnpool::ISpawnable {
    int spawned = 0;
    template <class V>
    void Fields(V&) {}
    void OnSpawned(platform::spawnpool::SpawnPool&) override { ++spawned; }
    void OnDespawned(platform::spawnpool::SpawnPool&) override {}
};
// An empty component whose only use is to be found by the parent search.
struct Marker : engine::ScriptBehaviour {
    template <class V>
    void Fields(V&) {}
};

ENGINE_REGISTER_TYPE(Shot, "Bench.Shot", "Bench", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(Marker, "Bench.Marker", "Bench", engine::ScriptBehaviour);

// Half of the 16 each pool is set up with, so the warm-up does not ask for more copies than that.
constexpr int kWarmUp = 8;

// Every copy handed out once and a frame run, so that each has started as it would in play.
template <class TakeOut, class Back>
void WarmUp(TakeOut&& takeOut, Back&& back) {
    std::vector<decltype(takeOut())> out;
    // All are taken before any goes back; returning each at once could hand out the same copy
    // eight times.
    for (int i = 0; i < kWarmUp; ++i) out.push_back(takeOut());
    engine::HeadlessDriver driver;
    // The frame runs while the copies are still out, so that their first-frame work is done before
    // the measurement.
    driver.Step();
    for (auto* o : out) back(o);
}

// Takes the counter's value from before the loop instead of resetting it. The library divides by
// the iterations, so 3 allocations over 1000 iterations show as 0.003.
void Count(benchmark::State& state, long long before) {
    state.counters["allocations/iteration"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// Call this before creating anything else, as it empties the world. The child makes each copy a
// small hierarchy of two objects instead of a single one.
engine::SceneObject* NewShot() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* shot = engine::SceneObject::Create("Shot");
    engine::SceneObject::Create("Tip")->GetTransform()->SetParent(shot->GetTransform(), false);
    shot->AddComponent<Shot>();
    shot->SetActive(false);
    return shot;
}

void BM_PooledObjectsTakeOutRecycle(benchmark::State& state) {
    engine::SceneObject* shot = NewShot();
    quarnis::PooledObjects pool;
    pool.Initialize("shots", shot, 16, true, nullptr);
    WarmUp([&] { return pool.TakeOut(engine::Vector3(1, 2, 3)); }, [&](engine::SceneObject* o) { pool.Recycle(o); });
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::SceneObject* taken = pool.TakeOut(engine::Vector3(1, 2, 3));
        benchmark::DoNotOptimize(taken);
        // Recycled in the same iteration, so at most one copy is out and the pool cannot run dry,
        // however many iterations run.
        pool.Recycle(taken);
    }
    Count(state, before);
    engine::World::Reset();
}
BENCHMARK(BM_PooledObjectsTakeOutRecycle);

void BM_SpawnDespawn(benchmark::State& state) {
    engine::SceneObject* shot = NewShot();
    engine::SceneObject* owner = engine::SceneObject::Create("Pools");
    platform::spawnpool::SpawnPool& pool = platform::spawnpool::SpawnPools::Create("Shots", *owner);
    auto settings = std::make_unique<platform::spawnpool::TemplatePool>(shot->GetTransform());
    // Set while the settings are still owned here; the next line moves them into the pool.
    settings->preloadAmount = 16;
    pool.CreateTemplatePool(std::move(settings));
    const auto rotation = engine::Quaternion::Identity();
    WarmUp(
        [&] {
            // The template's own transform tells the pool which copies to use, so it must be the
            // one the settings were made from.
            return pool.Spawn(shot->GetTransform(), {1, 2, 3}, rotation);
        },
        [&](engine::Transform* t) { pool.Despawn(t); });
    const long long before = bench::Allocations();
    for (auto _ : state) {
        engine::Transform* spawned = pool.Spawn(shot->GetTransform(), {1, 2, 3}, rotation);
        benchmark::DoNotOptimize(spawned);
        pool.Despawn(spawned);
    }
    Count(state, before);
    engine::World::Reset();
}
BENCHMARK(BM_SpawnDespawn);

// From a leaf eight levels below the object that carries the component.
void BM_GetComponentInParent(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* top = engine::SceneObject::Create("Top");
    top->AddComponent<Marker>();
    engine::SceneObject* leaf = top;
    // Each new object becomes the parent of the next. After eight rounds leaf is the deepest, and
    // the path from it to the marker covers nine objects, both ends included.
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* child = engine::SceneObject::Create("Level");
        child->GetTransform()->SetParent(leaf->GetTransform(), false);
        leaf = child;
    }
    // Every object in the chain is active, so both settings find the same marker and the two runs
    // differ only in how the search treats activity.
    const bool includeInactive = state.range(0) != 0;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quarnis::SceneObjectExtensions::GetComponentInParent<Marker>(leaf, includeInactive));
    }
    Count(state, before);
    engine::World::Reset();
}
// Registers two runs, with includeInactive false for 0 and true for 1.
BENCHMARK(BM_GetComponentInParent)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();

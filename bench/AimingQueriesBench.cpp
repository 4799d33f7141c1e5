// The run service's aiming queries over a room of 50 ready enemies, a third of them behind walls: the
// player character's auto-aim target (FindClosestPreferablyVisibleEnemyToPlayer) and the ricochet's
// nearest visible enemy with two ignored (FindClosestEnemy). Reported per call: the time and the heap
// allocations; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchEnemy.h"
#include "bench/support/BenchPlayer.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "runs/levels/ClassicLevelMode.h"
#include "runs/run/GameLevelManager.h"

#include "combat/units/Enemy.h"
#include "combat/units/IDamageble.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEnemies = 50;
// Layer numbers double as shift counts in the mask below, so each must stay under 32.
constexpr int kEnemyLayer = 8;
constexpr int kWallLayer = 9;

// Both the constructor and the destructor reset the one engine world, so only one AimWorld may
// live at a time; a second would pull the scene from under the first one's raw pointers.
struct AimWorld {
    engine::HeadlessDriver driver{0.02f};
    quarnis::GameLevelManager* levels = nullptr;
    std::vector<quarnis::Enemy*> enemies;
    std::vector<quarnis::IDamageble*> ignored;

    AimWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::Layers::SetName(kEnemyLayer, "Enemy");
        engine::Layers::SetName(kWallLayer, "Wall");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        levels = engine::SceneObject::Create("Levels")->AddComponent<quarnis::GameLevelManager>();
        // Bits 8 and 9 give 256 + 512 = 768, so the mask holds both the enemies' and the walls'
        // layer.
        levels->blockTargetingMask = engine::LayerMask((1 << kEnemyLayer) | (1 << kWallLayer));
        levels->SetPlayer(engine::SceneObject::Create("Hero")->AddComponent<bench::BenchPlayer>());
        auto mode = std::make_shared<quarnis::ClassicLevelMode>();
        // A ring of enemies at growing distances; every third one has a wall between it and the centre.
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
            // Enemies stand 7.2 degrees apart, at radii from 4.0 for enemy 0 to 8.9 for enemy 49,
            // so no two are equally far from the centre.
            const float radius = 4.0f + 0.1f * static_cast<float>(i);
            const engine::Vector3 at(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
            // The lambda captures this iteration's locals by reference, so it must have run before
            // the iteration ends.
            quarnis::Enemy* enemy = bench::MakeBenchEnemy("Enemy" + std::to_string(i), [&](quarnis::Enemy& made) {
                made.GetSceneObject()->SetLayer(kEnemyLayer);
                made.GetTransform()->SetPosition(at);
                made.GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
            });
            enemy->SetReady(true);
            mode->RegisterEnemy(enemy);
            enemies.push_back(enemy);
            // Holds for 0, 3, ... 48, which makes 17 walls. Enemy 0, the nearest to the centre, is
            // among them: it stands at (4, 0) and its wall at (2, 0).
            if (i % 3 == 0) {
                engine::SceneObject* wall = engine::SceneObject::Create("Wall");
                wall->SetLayer(kWallLayer);
                wall->GetTransform()->SetPosition(at * 0.5f);
                wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.5f, 1.5f));
            }
        }
        levels->SetLevelMode(mode);
        ignored = {enemies[1], enemies[2]};
        // These frames run before either benchmark starts counting, so their allocations stay out
        // of the results.
        driver.Run(3);
    }
    // Members are destroyed after this body, so driver still exists during the reset.
    ~AimWorld() { engine::World::Reset(); }
};

void BM_FindClosestPreferablyVisibleEnemyToPlayer(benchmark::State& state) {
    AimWorld world;
    // This first call is neither timed nor counted, and an empty result ends the benchmark with an
    // error rather than a figure for a search that finds nothing.
    if (world.levels->FindClosestPreferablyVisibleEnemyToPlayer() == nullptr) state.SkipWithError("no target");
    long long allocations = 0;
    for (auto _ : state) {
        // The counter is reset and read inside the timed loop, so the reported time includes both.
        bench::ResetAllocations();
        benchmark::DoNotOptimize(world.levels->FindClosestPreferablyVisibleEnemyToPlayer());
        allocations += bench::Allocations();
    }
    // An average, so rare allocations still show: 100 of them over 20000 calls read as 0.005.
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindClosestPreferablyVisibleEnemyToPlayer)->Iterations(bench::FixedIterations(20000));

void BM_FindClosestEnemyWithTwoIgnored(benchmark::State& state) {
    AimWorld world;
    // The search starts on enemy 1, which is also in the ignored list, so the candidate at
    // distance zero has to be passed over.
    const engine::Vector3 origin = world.enemies[1]->GetTransform()->Position();
    if (world.levels->FindClosestEnemy(origin, world.ignored) == nullptr) state.SkipWithError("no target");
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        benchmark::DoNotOptimize(world.levels->FindClosestEnemy(origin, world.ignored));
        allocations += bench::Allocations();
    }
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindClosestEnemyWithTwoIgnored)->Iterations(bench::FixedIterations(20000));

} // namespace

BENCHMARK_MAIN();

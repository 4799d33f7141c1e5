// The end of every hit of a run: AttackManager.DamageTarget from the player character on enemies that
// burn and are poisoned, so that the critical, elemental and stun steps all run, with the enemy's own
// intake (sound choice, health, damage number look-up, the run service's report). Reported per call:
// the time and the heap allocations; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchEnemy.h"
#include "bench/support/BenchPlayer.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/EffectsController.h"
#include "combat/units/Enemy.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kEnemies = 20;

using bench::BenchPlayer;

struct HitWorld {
    engine::HeadlessDriver driver{0.02f};
    BenchPlayer* player = nullptr;
    std::vector<quarnis::Enemy*> enemies;

    HitWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        engine::SceneObject::Create("Attacks")->AddComponent<quarnis::AttackManager>();
        engine::SceneObject* hero = engine::SceneObject::Create("Hero");
        hero->SetTag("Player");
        player = hero->AddComponent<BenchPlayer>();
        auto data = engine::Asset::CreateInstance<quarnis::UnitData>();
        data->health = 1e12f;
        const float endless = std::numeric_limits<float>::infinity();
        for (int i = 0; i < kEnemies; ++i) {
            quarnis::Enemy* enemy = bench::MakeBenchEnemy("Enemy" + std::to_string(i),
                                                          [&](quarnis::Enemy& made) { made.SetUnitData(data); });
            enemy->ApplyEffectPerTick(quarnis::EffectType::Fire, 0.001f, endless);
            enemy->ApplyEffectPerTick(quarnis::EffectType::Poison, 0.001f, endless);
            enemies.push_back(enemy);
        }
        driver.Run(3);
    }
    ~HitWorld() { engine::World::Reset(); }
};

void BM_DamageTargetOnEnemiesWithEffects(benchmark::State& state) {
    HitWorld world;
    quarnis::AttackInfo attack;
    attack.SetBaseDamage(3.0f);
    attack.SetPerformKnockback(false);
    long long allocations = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        benchmark::DoNotOptimize(quarnis::AttackManager::DamageTarget(world.player, world.enemies[next], &attack));
        allocations += bench::Allocations();
        next = (next + 1) % world.enemies.size();
    }
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DamageTargetOnEnemiesWithEffects)->Iterations(bench::FixedIterations(100000));

} // namespace

BENCHMARK_MAIN();

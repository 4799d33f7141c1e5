// A room's units in a steady frame: 50 damageable units, each tilting its avatar in the late step and
// carrying two endless ticking effects (poison and fire) whose ticks hurt it. Reported: the time per
// unit and frame, and the heap allocations per frame; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "combat/units/AvatarConfig.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/EffectsController.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <string>

namespace {

constexpr int kUnits = 50;

class BenchUnit : public quarnis::DamagableUnit {
public:
    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
};

struct UnitWorld {
    engine::HeadlessDriver driver{0.02f};

    UnitWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        const float endless = std::numeric_limits<float>::infinity();
        for (int i = 0; i < kUnits; ++i) {
            BenchUnit* unit = nullptr;
            {
                engine::ConstructionBatch batch;
                engine::SceneObject* body = engine::SceneObject::Create("Unit" + std::to_string(i));
                body->GetTransform()->SetPosition(
                    engine::Vector3(static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f));
                engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
                avatar->GetTransform()->SetParent(body->GetTransform(), false);
                unit = body->AddComponent<BenchUnit>();
                unit->avatarConfig = avatar->AddComponent<quarnis::AvatarConfig>();
                unit->effectsController = body->AddComponent<quarnis::EffectsController>();
            }
            unit->SetMaxHealth(1e9f);
            unit->SetCurrentHealth(1e9f);
            unit->SetWorldHeight(0.5f);
            unit->ApplyEffectPerTick(quarnis::EffectType::Poison, 1.0f, endless);
            unit->ApplyEffectPerTick(quarnis::EffectType::Fire, 2.0f, endless);
        }
        // Past the first ticks, so that every routine is in its steady wait.
        driver.Run(60);
    }
    ~UnitWorld() { engine::World::Reset(); }
};

void BM_UnitsFrameWithTickingEffects(benchmark::State& state) {
    UnitWorld world;
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        world.driver.Step();
        allocations += bench::Allocations();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["per_unit_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kUnits,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnitsFrameWithTickingEffects);

} // namespace

BENCHMARK_MAIN();

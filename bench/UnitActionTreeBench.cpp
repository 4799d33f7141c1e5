// A room's enemy trees in a steady frame: 50 damageable units, each ticking a tree that waits for its
// unit to be ready and then plays a weighted, named sequence of the game's small tasks (targetability
// and life test), picked anew every frame; while it runs, each unit turns towards its target
// with the unit-action base's smoothed turn. Reported: the time per unit and frame, and the heap
// allocations per frame; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/BehaviourTreeSequences.h"
#include "combat/enemies/SequenceSelector.h"
#include "combat/enemies/SetCanBeTargeted.h"
#include "combat/enemies/UnitIsAlive.h"
#include "combat/enemies/WhileUnitReady.h"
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
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/Repeater.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kUnits = 50;

class BenchUnit : public quarnis::DamagableUnit {
public:
    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
};

// Performs for ever, turning towards the unit's target on the avatar's turn events.
class Turning : public quarnis::BaseUnitAction {
public:
    void OnStart() override {
        BaseUnitAction::OnStart();
        _isPerforming = true;
    }
};

quarnis::BehaviourSequence Sequence(float weight, std::initializer_list<const char*> names) {
    quarnis::BehaviourSequence sequence;
    sequence.weight = weight;
    for (const char* name : names) sequence.actions.push_back({name, 0});
    return sequence;
}

struct TreeWorld {
    engine::HeadlessDriver driver{0.02f};

    TreeWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        BenchUnit* target = MakeUnit("Target", {5.0f, 9.0f, 0.0f});
        for (int i = 0; i < kUnits; ++i) {
            BenchUnit* unit =
                MakeUnit("Unit" + std::to_string(i), {static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f});
            unit->SetCurrentTarget(target);
            auto* sequences = unit->GetSceneObject()->AddComponent<quarnis::BehaviourTreeSequences>();
            sequences->sequences = {Sequence(1.0f, {"Target", "Alive"}), Sequence(2.0f, {"alive ", "Target", "Alive"})};
            auto* tree = unit->GetSceneObject()->AddComponent<platform::behaviour::BehaviourTree>();
            tree->SetRestartWhenComplete(true);
            auto& both = tree->SetRoot<platform::behaviour::Parallel>();
            both.Add<Turning>().SetDisplayName("Turn");
            auto& again = both.Add<platform::behaviour::Repeater>();
            again.repeatForever = true;
            auto& gate = again.Add<quarnis::WhileUnitReady>();
            auto& selector = gate.Add<quarnis::SequenceSelector>();
            selector.Add<quarnis::SetCanBeTargeted>().SetDisplayName("Target");
            selector.Add<quarnis::UnitIsAlive>().SetDisplayName("Alive");
            unit->SetReady(true);
        }
        driver.Run(5);
        for (quarnis::AvatarConfig* avatar : avatars) avatar->RotateTowardsStarted().Dispatch();
        // Past the first turns, so that every routine is in its steady wait.
        driver.Run(60);
    }
    ~TreeWorld() { engine::World::Reset(); }

    BenchUnit* MakeUnit(const std::string& name, engine::Vector3 at) {
        engine::ConstructionBatch batch;
        engine::SceneObject* body = engine::SceneObject::Create(name);
        body->GetTransform()->SetPosition(at);
        engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
        avatar->GetTransform()->SetParent(body->GetTransform(), false);
        auto* unit = body->AddComponent<BenchUnit>();
        unit->avatarConfig = avatar->AddComponent<quarnis::AvatarConfig>();
        avatars.push_back(unit->avatarConfig.Get());
        unit->effectsController = body->AddComponent<quarnis::EffectsController>();
        unit->SetMaxHealth(100.0f);
        unit->SetCurrentHealth(100.0f);
        return unit;
    }

    std::vector<quarnis::AvatarConfig*> avatars;
};

void BM_EnemyTreesFrame(benchmark::State& state) {
    TreeWorld world;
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
BENCHMARK(BM_EnemyTreesFrame);

} // namespace

BENCHMARK_MAIN();

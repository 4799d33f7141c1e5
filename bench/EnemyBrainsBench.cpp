// A room's walking enemies in a steady frame: 50 enemies with brains and movement agents in a 40 × 70
// room graph, each agent re-pathing every 0.5 s towards the far end of the room (and back when it is
// there), each tree of 16 stock tasks (waits under a sequence, a random selector, a parallel, a
// selector with an inverter, an until-success) repeating for ever. A second case runs trees of the
// enemies' movement tasks instead: a wander and a turn towards the player in a repeating sequence. A
// third runs attacking trees: an attack that waits for its clip, its attack event fired every 0.3 s,
// and a short wait, repeating.
// Reported: the mean and the 99th percentile of the frame's CPU time and the heap allocations per
// frame; the aim is p99 under 0.3 ms and no allocation.
#include "bench/support/AllocationCounter.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "combat/attack/Weapon.h"
#include "combat/enemies/AIUnitMovement.h"
#include "combat/enemies/Attack.h"
#include "combat/enemies/BaseBrain.h"
#include "combat/enemies/CustomWander.h"
#include "combat/enemies/RotateTowardsVector3.h"
#include "combat/units/AvatarConfig.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/EffectsController.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/RandomSelector.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/UntilSuccess.h"
#include "platform/behaviour/Wait.h"
#include "platform/pathfinding/GridGraph.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform::behaviour;

constexpr int kEnemies = 50;
constexpr int kFrames = 3000;
constexpr float kWidth = 40.0f;
constexpr float kDepth = 70.0f;

class BenchEnemy : public quarnis::DamagableUnit {
public:
    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
};

// Aims and nothing more: the attack actions' own cost is measured, not a projectile's.
class BenchWeapon : public quarnis::Weapon {
public:
    using quarnis::Weapon::Attack;
    void Attack(engine::Vector3 target) override { SetTarget(target); }
};

enum class Trees { Stock, Movement, Attacking };

void AddWait(ParentTask& parent, float seconds) { parent.Add<Wait>().waitTime = seconds; }

// 16 stock tasks.
void StockTree(BehaviourTree& tree, int i) {
    auto& root = tree.SetRoot<Repeater>();
    root.repeatForever = true;
    auto& sequence = root.Add<Sequence>();
    AddWait(sequence, 0.1f + 0.01f * static_cast<float>(i % 7));
    auto& pick = sequence.Add<RandomSelector>();
    AddWait(pick, 0.05f);
    AddWait(pick, 0.07f);
    AddWait(pick, 0.09f);
    auto& both = sequence.Add<Parallel>();
    AddWait(both, 0.2f);
    AddWait(both, 0.1f);
    auto& either = sequence.Add<Selector>();
    AddWait(either.Add<Inverter>(), 0.01f);
    AddWait(either, 0.02f);
    AddWait(sequence.Add<UntilSuccess>(), 0.03f);
}

// Wander for a while, then turn towards the player's corner.
void MovementTree(BehaviourTree& tree) {
    auto& root = tree.SetRoot<Repeater>();
    root.repeatForever = true;
    auto& sequence = root.Add<Sequence>();
    auto& wander = sequence.Add<quarnis::CustomWander>();
    wander.wanderDistance = 6;
    wander.wanderTime = 1.5f;
    wander.speed = 4.0f;
    auto& turn = sequence.Add<quarnis::RotateTowardsVector3>();
    turn.usePhysics2D = true;
    turn.maxLookAtRotationDelta = 6.0f;
    turn.targetPoint = engine::Vector3(kWidth, kDepth, 0.0f);
    AddWait(sequence, 0.2f);
}

// Attack, then a short wait; the attack ends once its clip (none here: at once) has played.
void AttackingTree(BehaviourTree& tree, quarnis::Weapon* weapon) {
    auto& root = tree.SetRoot<Repeater>();
    root.repeatForever = true;
    auto& sequence = root.Add<Sequence>();
    auto& attack = sequence.Add<quarnis::Attack>();
    attack.Weapon = engine::Ref<quarnis::Weapon>(weapon);
    AddWait(sequence, 0.1f);
}

struct EnemyRoom {
    engine::HeadlessDriver driver{0.02f};
    std::vector<quarnis::AIUnitMovement*> agents;
    std::vector<quarnis::AvatarConfig*> avatars;
    std::vector<double> frames;
    Trees trees;
    int frame = 0;

    explicit EnemyRoom(Trees kind) : trees(kind) {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::Random::InitState(1);
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto* graph = engine::SceneObject::Create("Map")->AddComponent<platform::pathfinding::GridGraph>();
        graph->center = {kWidth / 2, kDepth / 2, 0};
        graph->width = static_cast<int>(kWidth);
        graph->depth = static_cast<int>(kDepth);
        graph->Scan();
        for (int i = 0; i < kEnemies; ++i) {
            engine::ConstructionBatch batch;
            engine::SceneObject* body = engine::SceneObject::Create("Enemy" + std::to_string(i));
            body->GetTransform()->SetPosition(
                engine::Vector3(0.5f + static_cast<float>(i % 10) * 4.0f, 0.5f + static_cast<float>(i / 10), 0.0f));
            engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
            avatar->GetTransform()->SetParent(body->GetTransform(), false);
            auto* unit = body->AddComponent<BenchEnemy>();
            unit->avatarConfig = avatar->AddComponent<quarnis::AvatarConfig>();
            avatars.push_back(unit->avatarConfig.Get());
            unit->effectsController = body->AddComponent<quarnis::EffectsController>();
            unit->SetIgnoreStartDelay(true);
            auto* agent = body->AddComponent<quarnis::AIUnitMovement>();
            agent->SetMaxSpeed(4.0f);
            agent->SetRepathRate(0.5f);
            agents.push_back(agent);
            auto* tree = body->AddComponent<BehaviourTree>();
            if (trees == Trees::Movement) {
                MovementTree(*tree);
            } else if (trees == Trees::Attacking) {
                engine::SceneObject* held = engine::SceneObject::Create("Weapon");
                held->GetTransform()->SetParent(body->GetTransform(), false);
                AttackingTree(*tree, held->AddComponent<BenchWeapon>());
            } else {
                StockTree(*tree, i);
            }
            body->AddComponent<quarnis::BaseBrain>();
        }
        driver.Step();
        for (quarnis::AIUnitMovement* agent : agents) agent->GetComponent<quarnis::BaseBrain>()->Initialize();
        driver.Run(2);
        if (trees != Trees::Movement)
            for (quarnis::AIUnitMovement* agent : agents) Turn(*agent);
        // Past the first searches and the trees' first rounds, so that every list has its size.
        for (int i = 0; i < 1000; ++i) Frame();
        frames.reserve(kFrames);
    }
    ~EnemyRoom() { engine::World::Reset(); }

    // Towards the far end of the room, or back.
    static void Turn(quarnis::AIUnitMovement& agent) {
        const engine::Vector3 at = agent.Position();
        agent.SetDestination({at.x, at.y < kDepth / 2 ? kDepth - 0.5f : 0.5f, 0.0f});
    }
    void Frame() {
        driver.Step();
        if (trees == Trees::Movement) return;
        for (quarnis::AIUnitMovement* agent : agents)
            if (agent->ReachedEndOfPath()) Turn(*agent);
        if (trees == Trees::Attacking && ++frame % 15 == 0)
            for (quarnis::AvatarConfig* avatar : avatars) avatar->AttackStarted().Dispatch(0.2f);
    }
};

void Report(benchmark::State& state, EnemyRoom& room, long long allocations) {
    std::vector<double> sorted = room.frames;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0;
    for (double t : sorted) sum += t;
    const auto count = static_cast<double>(sorted.size());
    state.counters["mean_ms"] = sorted.empty() ? 0.0 : sum / count;
    state.counters["p99_ms"] = sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(0.99 * (count - 1))];
    state.counters["allocs_per_frame"] = sorted.empty() ? 0.0 : static_cast<double>(allocations) / count;
}

void RunRoom(benchmark::State& state, Trees trees) {
    EnemyRoom room(trees);
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        const double begin = bench::ThreadMilliseconds();
        room.Frame();
        const double end = bench::ThreadMilliseconds();
        allocations += bench::Allocations();
        room.frames.push_back(end - begin);
    }
    Report(state, room, allocations);
}

void BM_EnemyBrainsFrameStockTrees(benchmark::State& state) { RunRoom(state, Trees::Stock); }
BENCHMARK(BM_EnemyBrainsFrameStockTrees)->Iterations(bench::FixedIterations(kFrames))->Unit(benchmark::kMicrosecond);

void BM_EnemyBrainsFrameMovementTrees(benchmark::State& state) { RunRoom(state, Trees::Movement); }
BENCHMARK(BM_EnemyBrainsFrameMovementTrees)->Iterations(bench::FixedIterations(kFrames))->Unit(benchmark::kMicrosecond);

void BM_EnemyBrainsFrameAttackingTrees(benchmark::State& state) { RunRoom(state, Trees::Attacking); }
BENCHMARK(BM_EnemyBrainsFrameAttackingTrees)
    ->Iterations(bench::FixedIterations(kFrames))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

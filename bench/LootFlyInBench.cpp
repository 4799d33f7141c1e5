// A room's loot: 10 enemies die and throw 60 drops from the pool "LootItems", the drops land, and the
// gathering flies them all to the player character; then the next room does the same. Reported: the
// time per frame and the heap allocations per frame (all frames, and the steady ones, in which no
// enemy throws and no gathering or flight starts).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"
#include "bench/support/SteadyFrames.h"

#include "runs/loot/LootManager.h"
#include "runs/loot/LootVisual.h"

#include "combat/records/Pools.h"
#include "combat/units/Enemy.h"
#include "combat/units/UnitData.h"

#include "combat/attack/PoolUtils.h"
#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kEnemies = 10;
constexpr int kDropsPerEnemy = 6;
constexpr float kFrame = 0.02f;
// Frames between the throw and the gathering: every jump (0.8 s at most, after 0.15 s) has landed.
constexpr int kLandingFrames = 50;

engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
}

struct LootWorld {
    engine::HeadlessDriver driver{kFrame};
    quarnis::LootManager* loot = nullptr;
    std::vector<quarnis::Enemy*> enemies;
    engine::RoutineHandle gathering;
    int frame = 0;

    LootWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        engine::SceneObject::Create("Services")->AddComponent<quarnis::Pools>();

        engine::SceneObject* item = engine::SceneObject::Create("LootItem");
        auto* visual = item->AddComponent<quarnis::LootVisual>();
        engine::SceneObject* root = Child(item, "Item");
        visual->ItemRoot = root;
        visual->Render = Child(root, "Sprite")->AddComponent<engine::SpriteRenderer>();
        visual->ShineRenderer = Child(root, "Shine")->AddComponent<engine::SpriteRenderer>();
        visual->ShadowRoot = Child(item, "Shadow");
        item->SetActive(false);

        loot = engine::SceneObject::Create("Loot")->AddComponent<quarnis::LootManager>();
        loot->lootTemplate = visual;
        loot->StartRoutine(loot->LoadingRoutine());
        driver.Step();
        quarnis::PoolUtils::PrepareLootItemsPool();

        auto data = engine::Asset::CreateInstance<quarnis::UnitData>();
        data->visualGoldDrops = kDropsPerEnemy;
        for (int i = 0; i < kEnemies; ++i) {
            auto* enemy = engine::SceneObject::Create("Enemy")->AddComponent<quarnis::Enemy>();
            enemy->SetUnitData(data);
            enemy->GetTransform()->SetPosition({static_cast<float>(i), 2.0f, 0.0f});
            enemies.push_back(enemy);
        }
        driver.Step();
    }
    ~LootWorld() { engine::World::Reset(); }

    // One frame of the room cycle; true when a throw, a gathering or the flights started in it.
    bool Frame() {
        bool started = false;
        if (frame == 0) {
            loot->ClearLootLists();
            for (quarnis::Enemy* enemy : enemies) loot->PutSomeLootOnGround(enemy);
            started = true;
        } else if (frame == kLandingFrames) {
            gathering = loot->StartRoutine(loot->GainLoot());
            started = true;
        }
        const std::size_t onGround = loot->LootVisuals().size();
        driver.Step();
        if (loot->LootVisuals().size() != onGround) started = true;
        ++frame;
        if (frame > kLandingFrames && !engine::RoutineScheduler::IsRunning(gathering)) frame = 0;
        return started;
    }
};

void BM_LootRoomFrame(benchmark::State& state) {
    LootWorld world;
    // A few rooms first: every pool copy, list and tween slot has met its high-water mark.
    for (int i = 0; i < 500; ++i) world.Frame();
    bench::MeasureSteadyFrames(state, world);
}
BENCHMARK(BM_LootRoomFrame);

} // namespace

BENCHMARK_MAIN();

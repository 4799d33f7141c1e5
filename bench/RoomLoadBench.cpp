// The build of one room from its templates: a layout of 120 tiles, 40 wall colliders, an exit and a
// 30 x 50 path-finding graph, and a variant of 12 enemy spawners whose units are placed; timed from
// the load's start to the room's announcement, the old room's removal included. With
// QUARNIS_ALLOCATION_SITES set in the environment it prints where the third load allocated.

#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "runs/levels/LevelSelector.h"
#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/ManualUnitSpawner.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/UnitSpawnerManager.h"

#include "tests/combat/support/FakeGameLevelManager.h"

#include "combat/records/Pools.h"
#include "combat/units/Unit.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Template.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using engine::Json;

// Laid ten to a row, three units apart across and four up: tile 119 lands at x = 9 * 3 = 27, y =
// 11 * 4 = 44.
constexpr int kTiles = 120;
constexpr int kWalls = 40;
constexpr int kEnemies = 12;
// The walls carry this layer number and the graph's mask is 1 << 8 = 256. Both read the constant,
// so they stay matched; a wall on another layer would fall outside the mask.
constexpr int kWallLayer = 8;

Json At(float x, float y) { return {{"localPosition", {{"x", x}, {"y", y}, {"z", 0}}}}; }

// LevelMap names its parts by strings: the object path from the root, then '#' and the component
// type. Renaming the root, Graph, Exit or MapRoot means changing those strings as well.
Json Layout() {
    Json children = Json::array();
    children.push_back({{"name", "Graph"},
                        {"components",
                         {{{"$type", "GridGraph"},
                           {"center", {{"x", 15}, {"y", 25}, {"z", 0}}},
                           {"width", 30},
                           {"depth", 50},
                           {"obstacleMask", 1 << kWallLayer},
                           {"collisionDiameter", 0.8}}}}});
    children.push_back({{"name", "Exit"}, {"transform", At(15, 49)}, {"components", {{{"$type", "LevelExit"}}}}});
    children.push_back({{"name", "MapRoot"}});
    for (int i = 0; i < kTiles; ++i)
        children.push_back({{"name", "Tile" + std::to_string(i)},
                            {"transform", At(static_cast<float>(i % 10) * 3.0f, static_cast<float>(i / 10) * 4.0f)},
                            {"components", {{{"$type", "SpriteRenderer"}}}}});
    // Five walls to a row, six units apart both ways: wall 39 gets x = 2 + 4 * 6 = 26 and y = 3 +
    // 7 * 6 = 45.
    for (int i = 0; i < kWalls; ++i)
        children.push_back(
            {{"name", "Wall" + std::to_string(i)},
             {"layer", kWallLayer},
             {"transform", At(2.0f + static_cast<float>(i % 5) * 6.0f, 3.0f + static_cast<float>(i / 5) * 6.0f)},
             {"components", {{{"$type", "BoxCollider2D"}, {"size", {{"x", 2}, {"y", 1}}}}}}});
    return {{"$type", "Template"},
            {"root",
             {{"name", "BenchRoom"},
              {"components",
               {{{"$type", "LevelMap"},
                 {"pathGraph", "BenchRoom/Graph#GridGraph"},
                 {"levelExit", "BenchRoom/Exit#LevelExit"},
                 {"mapRoot", "BenchRoom/MapRoot#Transform"}}}},
              {"children", children}}}};
}

// Four spawners to a row: spawner 11 stands at x = 3 + 3 * 7 = 24, y = 10 + 2 * 10 = 30. They hang
// under Enemies because enemiesRoot points there. The unit to spawn is not in the JSON;
// BM_RoomLoad sets it on the loaded template.
Json Variant() {
    Json spawners = Json::array();
    for (int i = 0; i < kEnemies; ++i)
        spawners.push_back(
            {{"name", "Spawner" + std::to_string(i)},
             {"transform", At(3.0f + static_cast<float>(i % 4) * 7.0f, 10.0f + static_cast<float>(i / 4) * 10.0f)},
             {"components", {{{"$type", "ManualUnitSpawner"}}}}});
    return {{"$type", "Template"},
            {"root",
             {{"name", "BenchRoom_1"},
              {"components", {{{"$type", "LevelVariant"}, {"enemiesRoot", "BenchRoom_1/Enemies#Transform"}}}},
              {"children", {{{"name", "Enemies"}, {"children", spawners}}}}}}};
}

void Write(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be read straight afterwards.
    std::ofstream(file) << json.dump();
}

void BM_RoomLoad(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quarnis-room-load-bench";
    Write(root / "LevelPrefabs" / "BenchRoom.json", Layout());
    Write(root / "VariantPrefabs" / "BenchRoom_1.json", Variant());

    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::Resources::SetAssetsRoot(root);
    engine::HeadlessDriver driver(0.02f);
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    {
        // The fake manager and the asset pointers live in this inner block so that they are gone
        // before the world is reset at the end.
        quarnis::test::FakeGameLevelManager run;
        engine::SceneObject::Create("Pools")->AddComponent<quarnis::Pools>();
        engine::SceneObject* holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        engine::SceneObject* enemy = engine::SceneObject::Create("Enemy");
        // Parented under the inactive holder before Unit is added, so the template never stands in
        // the scene as an active unit.
        enemy->GetTransform()->SetParent(holder->GetTransform(), false);
        auto* enemyTemplate = enemy->AddComponent<quarnis::Unit>();

        // The variant's spawners get their enemy on the template, so that every copy carries it.
        const auto variantTemplate = engine::Resources::Load<engine::Template>("VariantPrefabs/BenchRoom_1");
        for (quarnis::ManualUnitSpawner* spawner :
             variantTemplate->Prototype()->GetComponentsInChildren<quarnis::ManualUnitSpawner>(true))
            spawner->unitToSpawn = enemyTemplate;

        auto layout = engine::Asset::CreateInstance<quarnis::LevelTypeSO>();
        // The asset names equal the base names of the two template files written above; rename an
        // asset and its file together.
        layout->SetName("BenchRoom");
        auto variant = engine::Asset::CreateInstance<quarnis::LevelVariantSO>();
        variant->SetName("BenchRoom_1");
        variant->variantType = layout;
        engine::SceneObject* screen = engine::SceneObject::Create("Screen");
        auto* selector = screen->AddComponent<quarnis::LevelSelector>();
        selector->levelRoot = engine::SceneObject::Create("LevelRoot")->GetTransform();
        selector->spawnerManager = screen->AddComponent<quarnis::UnitSpawnerManager>();

        bool prepared = false;
        run.levelPrepared.AddListener(base::signals::Signal<const quarnis::RoomInfo*>::Callback::FromLambda(
            [&prepared](const quarnis::RoomInfo*) { prepared = true; }));
        long long allocations = 0;
        int enemies = 0;
        const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
        int load = 0;
        for (auto _ : state) {
            // The && stops early without sites, so load then stays 0. Otherwise the old value is
            // compared: 0 and 1 fail, 2 matches, and just the third load is recorded.
            const bool recorded = sites && load++ == 2;
            if (recorded) sites->Start();
            // Cleared before LoadVariant, not after: a true left from the previous load would end
            // the wait at once, and clearing later could wipe out an announcement made inside the
            // call.
            prepared = false;
            const auto start = std::chrono::steady_clock::now();
            bench::ResetAllocations();
            selector->LoadVariant(variant);
            while (!prepared) driver.Step();
            allocations += bench::Allocations();
            const auto end = std::chrono::steady_clock::now();
            // The time comes from the two clock readings alone; counting the units, stopping the
            // recorder and the closing Step stay outside both it and the allocation count.
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            // Overwritten by each load, so the counter shows the last room: 12 when every spawner
            // has placed its unit.
            enemies =
                static_cast<int>(selector->CurrentLevelVariant()->GetComponentsInChildren<quarnis::Unit>(true).size());
            if (recorded) sites->Stop();
            driver.Step(); // the load's last wait ends
        }
        if (sites) sites->Report(40);
        state.counters["allocs/load"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["enemies"] = enemies;
    }
    engine::World::Reset();
    std::filesystem::remove_all(root);
}
// UseManualTime makes the library report the values given to SetIterationTime in place of the time
// of the whole loop body.
BENCHMARK(BM_RoomLoad)->Iterations(bench::FixedIterations(100))->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The room loop of a classic run with the real run service: each room is loaded from its templates (a
// small layout with an exit, door, sign and trigger area, and a variant of 12 enemy spawners), waits
// for its delay before play, has its enemies killed at once when play starts, is completed and is left
// through its exit, which loads the next room. One iteration is one room, from the step after the
// previous room was left to the frame in which this one is left, its load included. Reported: the time
// per room, the heap allocations per room, and the allocations in the frames of the delay before play
// (between LevelLoadCompleted and StartGamePlay), whose aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchPlayer.h"
#include "bench/support/Iterations.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/LocationExit.h"
#include "runs/levels/ManualUnitSpawner.h"
#include "runs/levels/UnitSpawnerManager.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/ui/LoadingOverlay.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/hub/WindowExtensions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveDataLoader.h"
#include "persistence/savedata/StaticTemplates.h"

#include "combat/records/Pools.h"
#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Json;

// The number of measured rooms. The flow below is ten rooms longer, so leaving the last measured
// room still finds a next one to load.
constexpr int kRooms = 100;
constexpr int kEnemies = 12;
// Bounds each wait in the loop: 1000 frames of 0.02 s are 20 s of game time, after which a stuck
// room ends the benchmark with an error instead of hanging it.
constexpr int kMaxFramesPerPhase = 1000;

// A player character that only stands by the exit.
class StandingPlayer : public bench::BenchPlayer {
public:
    quarnis::Weapon* MainWeapon() const override { return Weapon(); }
};

Json At(float x, float y) { return {{"localPosition", {{"x", x}, {"y", y}, {"z", 0}}}}; }

// Built from the inside out: the visual goes into the exit and the exit into the root. The
// reference strings spell the full path from LoopRoom, so moving or renaming an object means
// changing each string that passes through it.
Json Layout() {
    // Each of the four references has a child of its own below. Three name plain objects; the
    // number's ends in #Text because it names a component, which is why that child alone carries
    // one.
    Json visual = {
        {"name", "Visual"},
        {"components",
         {{{"$type", "LevelExitVisual"},
           {"_lightGO", "LoopRoom/Exit/Visual/Light"},
           {"_levelNumber", "LoopRoom/Exit/Visual/Number#Text"},
           {"_bossIconGO", "LoopRoom/Exit/Visual/Boss"},
           {"_levelBkgGO", "LoopRoom/Exit/Visual/Background"}}}},
        {"children",
         {{{"name", "Light"}},
          {{"name", "Number"}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "Text"}}}}},
          {{"name", "Boss"}},
          {{"name", "Background"}}}}};
    // The door's collider is the exit's _doorBlocker. The trigger area is a separate child,
    // Beyond, whose LocationExit points back to the LevelExit on its parent; the benchmark calls
    // that component directly to leave the room.
    Json exit = {{"name", "Exit"},
                 {"transform", At(3, 12)},
                 {"components", {{{"$type", "LevelExit"}, {"_doorBlocker", "LoopRoom/Exit/Door#BoxCollider2D"}}}},
                 {"children",
                  {{{"name", "Door"}, {"components", {{{"$type", "BoxCollider2D"}}}}},
                   visual,
                   {{"name", "Beyond"},
                    {"components",
                     {{{"$type", "BoxCollider2D"}, {"isTrigger", true}},
                      {{"$type", "LocationExit"}, {"_levelExit", "LoopRoom/Exit#LevelExit"}}}}}}}};
    return {{"$type", "Template"},
            {"root",
             {{"name", "LoopRoom"},
              {"components",
               {{{"$type", "LevelMap"},
                 {"pathGraph", "LoopRoom/Graph#GridGraph"},
                 {"levelExit", "LoopRoom/Exit#LevelExit"},
                 {"mapRoot", "LoopRoom/MapRoot#Transform"}}}},
              {"children",
               {{{"name", "Graph"}, {"components", {{{"$type", "GridGraph"}, {"width", 6}, {"depth", 8}}}}},
                exit,
                {{"name", "MapRoot"}}}}}}};
}

// Four spawners to a row, one unit apart: spawner 11 stands at x = 11 % 4 = 3, y = 2 + 11 / 4 = 4,
// the division being a whole-number one. Their unitToSpawn is filled in later, on the loaded
// template.
Json Variant() {
    Json spawners = Json::array();
    for (int i = 0; i < kEnemies; ++i)
        spawners.push_back({{"name", "Spawner" + std::to_string(i)},
                            {"transform", At(static_cast<float>(i % 4), 2.0f + static_cast<float>(i / 4))},
                            {"components", {{{"$type", "ManualUnitSpawner"}}}}});
    return {{"$type", "Template"},
            {"root",
             {{"name", "LoopRoom_1"},
              {"components", {{{"$type", "LevelVariant"}, {"enemiesRoot", "LoopRoom_1/Enemies#Transform"}}}},
              {"children", {{{"name", "Enemies"}, {"children", spawners}}}}}}};
}

void Write(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before anything loads it.
    std::ofstream(file) << json.dump();
}

void BM_RoomLoop(benchmark::State& state) {
    // Assets and saved data get separate folders under one root, so a single remove_all at the end
    // clears both.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quarnis-room-loop-bench";
    Write(root / "assets" / "LevelPrefabs" / "LoopRoom.json", Layout());
    Write(root / "assets" / "VariantPrefabs" / "LoopRoom_1.json", Variant());
    // No languages: the texts the rooms show stay their terms.
    Write(root / "assets" / "localisation" / "Languages.json",
          Json{{"$type", "Localisation.LanguageList"}, {"Languages", Json::array()}});
    std::filesystem::create_directories(root / "data");

    engine::World::Reset();
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Scenes::CreateScene("Bench");
    engine::Resources::SetAssetsRoot(root / "assets");
    // The bench's assets hold no registry: it needs none but the entries registered here and below (the
    // save-data loader's templates, whose default player name it leaves empty).
    quarnis::GlobalData::UseEmptyRegistry();
    quarnis::GlobalData::RegisterData(engine::Asset::CreateInstance<quarnis::StaticTemplates>());
    engine::HeadlessDriver driver(0.02f);
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<quarnis::SaveDataLoader>();
    loader->StartRoutine(loader->LoadingRoutine());
    // Lets the loader's routine, started just above, advance over several frames before the
    // worlds, the run data and the run service are set up.
    driver.Run(11);
    {
        // The enemies of the variant's spawners, on the template so that every copy carries them.
        engine::SceneObject* holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        engine::SceneObject* enemyObject = engine::SceneObject::Create("Enemy");
        // The parent is inactive before Enemy is added, so the template itself never takes part in
        // the fight; the copies made by the spawners do.
        enemyObject->GetTransform()->SetParent(holder->GetTransform(), false);
        auto* enemyTemplate = enemyObject->AddComponent<quarnis::Enemy>();
        const auto variantTemplate = engine::Resources::Load<engine::Template>("VariantPrefabs/LoopRoom_1");
        for (quarnis::ManualUnitSpawner* spawner :
             variantTemplate->Prototype()->GetComponentsInChildren<quarnis::ManualUnitSpawner>(true))
            spawner->unitToSpawn = enemyTemplate;

        // One world whose flow is a long row of combat rooms, all built from the loop room.
        auto layout = engine::Asset::CreateInstance<quarnis::LevelTypeSO>();
        // Both asset names repeat the base names of the template files written at the start, and
        // the variant's variantType ties it to its layout.
        layout->SetName("LoopRoom");
        auto variant = engine::Asset::CreateInstance<quarnis::LevelVariantSO>();
        variant->SetName("LoopRoom_1");
        variant->variantType = layout;
        auto flow = engine::Asset::CreateInstance<quarnis::LevelFlowDefinition>();
        // The flow's length, the variant definition and its dispersion all use kRooms + 10 = 110.
        // Change them together, or part of the flow may be left without its variant.
        flow->flow.assign(kRooms + 10, quarnis::LevelType{quarnis::RoomType::CombatRoom, false});
        quarnis::LevelDefinition definition(kRooms + 10, variant);
        definition.dispersions = {{0, kRooms + 10}};
        flow->levelVariants = {definition};
        auto world = engine::Asset::CreateInstance<quarnis::GameWorldNormal>();
        world->SetUniqueID("Loop");
        world->levelFlowDefinition = flow;
        auto worlds = engine::Asset::CreateInstance<quarnis::GameWorldsDefinition>();
        worlds->normalWorlds = {world};
        // The worlds are registered before the mode manager's loading routine starts, and the
        // current world is chosen before StartNormalRun, which is given no world of its own.
        quarnis::GlobalData::RegisterData<quarnis::GameWorldsDefinition>(worlds);
        auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<quarnis::GameModeManager>();
        modes->StartRoutine(modes->LoadingRoutine());
        auto translator = engine::Asset::CreateInstance<quarnis::GameWorldDefinitionsTranslator>();
        translator->Definitions() = {world};
        quarnis::GlobalData::RegisterData<quarnis::GameWorldDefinitionsTranslator>(translator);
        modes->SetCurrentNormalWorld(world);
        auto* runData = engine::SceneObject::Create("RunData")->AddComponent<quarnis::RunDataManager>();
        quarnis::RegisterService<quarnis::RunDataManager>(runData);

        // The UI hub with its overlay, the pools, the run service and the run screen with its selector.
        auto* hub = engine::SceneObject::Create("Hub")->AddComponent<quarnis::WindowExtensions>();
        quarnis::RegisterService<quarnis::WindowExtensions>(hub);
        engine::SceneObject* overlayObject = engine::SceneObject::Create("Overlay");
        auto* overlay = overlayObject->AddComponent<quarnis::LoadingOverlay>();
        overlay->background = overlayObject->AddComponent<engine::Image>();
        hub->levelLoadingOverlay = overlay;
        engine::SceneObject::Create("Pools")->AddComponent<quarnis::Pools>();
        auto* levels = engine::SceneObject::Create("Levels")->AddComponent<quarnis::GameLevelManager>();
        levels->StartRoutine(levels->LoadingRoutine());
        // One frame for the run service's loading routine to advance before the screen and its
        // selector are built.
        driver.Step();
        engine::SceneObject* screen = engine::SceneObject::Create("Screen");
        auto* selector = screen->AddComponent<quarnis::LevelSelector>();
        selector->levelRoot = engine::SceneObject::Create("LevelRoot")->GetTransform();
        selector->spawnerManager = screen->AddComponent<quarnis::UnitSpawnerManager>();
        {
            // The batch lasts until the closing brace, so the view already has its selector when
            // the batch ends. Setting levelSelector after the brace would lose that order.
            engine::ConstructionBatch batch;
            auto* view = engine::SceneObject::Create("DungeonScreen")->AddComponent<quarnis::GameViewController>();
            view->levelSelector = selector;
        }
        auto* player = engine::SceneObject::Create("Hero")->AddComponent<StandingPlayer>();
        player->GetSceneObject()->SetTag("Player");
        // Kept in a variable because the loop passes this collider to the exit's trigger handler
        // itself; the player is never moved into the area.
        auto* playerCollider = player->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        levels->SetPlayer(player);

        // Running totals, raised by the listeners below and never reset. With rooms finished so
        // far, a phase of the current room is reached once its total exceeds that number: in the
        // fourth room rooms is 3 and started has to become 4.
        int loaded = 0, started = 0, completed = 0, unloaded = 0;
        long long delayAllocations = 0;
        long long delayStart = 0;
        levels->LevelLoadCompleted().AddListener(quarnis::GameLevelManager::Action::FromLambda([&] {
            ++loaded;
            // A reading of the counter, not a reset, since the allocations of the whole room are
            // still being counted. If it stands at 5000 here and at 5003 when play starts, the
            // delay adds 3. Both readings must fall between the same two resets.
            delayStart = bench::Allocations();
        }));
        levels->StartGamePlay().AddListener(quarnis::GameLevelManager::Action::FromLambda([&] {
            ++started;
            delayAllocations += bench::Allocations() - delayStart;
        }));
        levels->LevelCompleted().AddListener(quarnis::GameLevelManager::Action::FromLambda([&] { ++completed; }));
        levels->LevelUnloaded().AddListener(quarnis::GameLevelManager::Action::FromLambda([&] { ++unloaded; }));

        // Called after the listeners are attached, so the first room's events are counted too, and
        // before the loop, so the call itself is in no iteration's time.
        levels->StartNormalRun(false);
        std::vector<quarnis::Enemy*> enemies;
        // Room for all 12 pointers up front, so that copying a room's enemies into the vector does
        // not make it grow inside the measured part.
        enemies.reserve(kEnemies);
        long long allocations = 0;
        int rooms = 0;
        // Runs frames until the counter passes the rooms done; false when a room does not get there.
        const auto stepUntil = [&driver](const int& counter, int rooms) {
            // The counter comes in by reference because the listeners raise it during Step; a copy
            // would never change. If it has already passed rooms, no frame is run.
            for (int i = 0; i < kMaxFramesPerPhase && counter <= rooms; ++i) driver.Step();
            return counter > rooms;
        };
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            bench::ResetAllocations();
            // On a timeout the break skips the sums and SetIterationTime for this room but still
            // reaches FinishRun and the cleanup after the loop.
            if (!stepUntil(started, rooms)) {
                state.SkipWithError(("room " + std::to_string(rooms) + " does not start playing").c_str());
                break;
            }
            enemies = levels->CurrentEnemies();
            // Walks the benchmark's own vector, so whatever Die does to the run service's list of
            // enemies cannot disturb this loop.
            for (quarnis::Enemy* enemy : enemies) enemy->Die();
            if (!stepUntil(completed, rooms)) {
                state.SkipWithError(("room " + std::to_string(rooms) + " is not completed").c_str());
                break;
            }
            // Looked up anew for each room, since every load brings another copy of the layout
            // with its own exit. It comes after the wait for completion, so the exit is used only
            // once the room is done.
            selector->CurrentLevelType()
                ->levelExit.Get()
                ->GetComponentInChildren<quarnis::LocationExit>()
                ->OnTriggerEnter2D(playerCollider);
            if (!stepUntil(unloaded, rooms)) {
                state.SkipWithError(("room " + std::to_string(rooms) + " is not left").c_str());
                break;
            }
            allocations += bench::Allocations();
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            // Raised last, once all three waits have passed, which moves the threshold of every
            // wait on to the next room.
            ++rooms;
        }
        state.counters["allocs/room"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["allocs/delay"] =
            static_cast<double>(delayAllocations) / static_cast<double>(state.iterations());
        // The vector still holds the last room's pointers, but only its size is read here, as
        // those enemies have been killed.
        state.counters["enemies"] = static_cast<double>(enemies.size());
        state.counters["rooms"] = loaded;
        // Ends the run inside the block, while the counters that the listeners hold by reference
        // still exist.
        levels->FinishRun(quarnis::RunResultType::Surrender);
        // The hub leaves the service registry while it is still alive, ahead of the world reset
        // below.
        quarnis::UnregisterService<quarnis::WindowExtensions>(hub);
    }
    engine::World::Reset();
    std::filesystem::remove_all(root);
}
// The count is fixed because the flow has a fixed number of rooms; iterations chosen by the
// library from the elapsed time could run past its end.
BENCHMARK(BM_RoomLoop)->Iterations(bench::FixedIterations(kRooms))->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

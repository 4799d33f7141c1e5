/*
 * Builds, for each test, a five-room flow with the services, overlay and scene objects a room load
 * needs, and records what the load does. The constructor hooks listeners to the fake run's
 * signals; they write into one shared list, so a test can check which signals came and in what
 * order. A test makes a variant in memory, hands it to the selector and steps frames until the
 * selector stops loading. The next room number and the current bundle are shared state that a test
 * sets before it starts a load.
 */
#pragma once
// The small world of the room-loading tests.

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/LevelTypeSO.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/UnitSpawnerManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/LoadingOverlay.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/hub/WindowExtensions.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "combat/records/Pools.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "platform/pathfinding/GridGraph.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

// A run screen in a small world: a worlds service playing one world, the run data, a fake run
// service, the UI hub with its overlay, the room root and a selector with a spawner manager. Room
// templates come from tests/fixtures/runs; every signal of the load is written into `events`.
class LevelLoadingFixture : public SaveDataTest {
protected:
    LevelLoadingFixture() {
        LoadAll();
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs");
        flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
        flow->SetName("Forest");
        // The index in this list is the room number: 0 starting, 1 and 2 combat, 3 boss, 4 combat.
        // Tests choose rooms by number, so reordering or extending the list changes what they
        // load.
        flow->flow = {LevelType{RoomType::StartingRoom, false}, LevelType{RoomType::CombatRoom, false},
                      LevelType{RoomType::CombatRoom, false}, LevelType{RoomType::BossRoom, false},
                      LevelType{RoomType::CombatRoom, false}};
        world = engine::Asset::CreateInstance<GameWorldNormal>();
        world->SetUniqueID("W");
        world->levelFlowDefinition = flow;
        auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds = {world};
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        modes->SetCurrentBundle(world);
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        // The run data keeps the number of the room that comes next, so LoadVariant loads for 3 -
        // 1 = 2, while LoadNextLevel would look for a variant for room 3.
        runData->SetNextRoomNumber(3); // room 2, a combat room

        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        RegisterService<WindowExtensions>(hub);
        engine::SceneObject* overlayObject = engine::SceneObject::Create("Overlay");
        overlayImage = overlayObject->AddComponent<engine::Image>();
        overlay = overlayObject->AddComponent<LoadingOverlay>();
        overlay->background = overlayImage;
        hub->levelLoadingOverlay = overlay;
        // Starting from a shown overlay makes the later check that its object is inactive prove
        // that the load faded it out.
        overlay->ShowInstantly();

        engine::SceneObject::Create("Pools")->AddComponent<Pools>();
        levelRoot = engine::SceneObject::Create("LevelRoot")->GetTransform();
        engine::SceneObject* screen = engine::SceneObject::Create("Screen");
        spawners = screen->AddComponent<UnitSpawnerManager>();
        selector = screen->AddComponent<LevelSelector>();
        selector->levelRoot = levelRoot;
        selector->spawnerManager = spawners;

        Record(run.levelLoadStarted, "LevelLoadStarted");
        Record(run.unitsSpawned, "UnitsSpawned");
        Record(run.levelLoadCompleted, "LevelLoadCompleted");
        run.levelPrepared.AddListener(
            base::signals::Signal<const RoomInfo*>::Callback::FromLambda([this](const RoomInfo* info) {
                events.push_back("LevelPrepared");
                // The record is copied because the listener gets only a pointer, while tests read
                // the fields after the signal has returned.
                prepared = *info;
                // Sampled inside the signal: a check after the load could not tell whether the
                // graph was scanned before or after the room was announced.
                scannedWhenPrepared = selector->CurrentLevelType()->pathGraph->Scanned();
            }));
    }
    ~LevelLoadingFixture() override { UnregisterService<WindowExtensions>(hub); }

    // Each listener keeps its own copy of the name and appends one entry per signal.
    void Record(base::signals::Signal<>& signal, std::string name) {
        signal.AddListener(base::signals::Signal<>::Callback::FromLambda([this, name] {
            std::string entry = name;
            // The number of level modes is read at the moment of the signal, so "UnitsSpawned
            // modes=1" also shows that the mode was added before the units were announced.
            if (name == "UnitsSpawned") entry += " modes=" + std::to_string(run.levelModes.size());
            events.push_back(entry);
        }));
    }
    // Nothing is read from disk here. The two names decide which templates the load will look for,
    // so a name without a matching template gives a variant whose load fails.
    static std::shared_ptr<LevelVariantSO> Variant(const std::string& name, const std::string& layoutName,
                                                   RoomType type = RoomType::CombatRoom) {
        auto layout = engine::Asset::CreateInstance<LevelTypeSO>();
        layout->SetName(layoutName);
        auto variant = engine::Asset::CreateInstance<LevelVariantSO>();
        variant->SetName(name);
        variant->variantType = layout;
        variant->levelData._roomType = type;
        return variant;
    }
    // Loads and runs frames until the load has ended (at most two seconds).
    void LoadAndFinish(std::shared_ptr<LevelVariantSO> variant) {
        selector->LoadVariant(std::move(variant));
        // A frame lasts 0.02 s, so 100 steps make the two seconds. Running out of steps is not
        // reported here; the caller's own expectations have to catch a stalled load.
        for (int i = 0; i < 100 && selector->IsLoading(); ++i) driver.Step();
    }
    // Compares whole entries, so the units signal has to be asked for with its suffix, as in
    // "UnitsSpawned modes=1".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(events.begin(), events.end(), entry));
    }

    FakeGameLevelManager run;
    std::shared_ptr<LevelFlowDefinition> flow;
    std::shared_ptr<GameWorld> world;
    // The raw pointers below refer to components and transforms living on scene objects; the
    // fixture never deletes them.
    GameModeManager* modes = nullptr;
    RunDataManager* runData = nullptr;
    WindowExtensions* hub = nullptr;
    engine::Image* overlayImage = nullptr;
    LoadingOverlay* overlay = nullptr;
    engine::Transform* levelRoot = nullptr;
    UnitSpawnerManager* spawners = nullptr;
    LevelSelector* selector = nullptr;
    std::vector<std::string> events;
    RoomInfo prepared;
    bool scannedWhenPrepared = false;
};

} // namespace quarnis::test

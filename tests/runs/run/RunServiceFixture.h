/*
 * Brings up the run service with the loot, skill and run data services on top of loaded save data,
 * for tests that drive a run by hand. The constructor registers the definitions, starts the four
 * loading routines, runs one frame, and then sets the room, the level mode and the listeners.
 * StartWorlds and StartView add to that state when a test calls them. Results are read from the
 * members, which collect opened windows, run results, interruptions, disposals and signal counts.
 */
#pragma once
// A run service loaded with the run data, skill and loot services, the after-level and after-event
// windows and a tutorial health stat; worlds and the run screen view on demand.

#include "runs/run/AfterLevelContext.h"
#include "runs/run/GameLevelManager.h"

#include "runs/levels/LevelMode.h"
#include "runs/levels/LevelSelector.h"
#include "runs/loot/LootManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/SimpleGameBundle.h"

#include "combat/units/Joystick.h"
#include "tests/combat/support/PlayerFixture.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/RunDataSO.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// A room reward that the run total keeps as it is.
class RoomReward : public IRewardInstance {
public:
    // Claiming leaves no mark: SetIsClaimed does nothing, so the reward reads as unclaimed before
    // and after. With no state to carry over, a fresh object is a full copy.
    bool IsClaimed() const override { return false; }
    void SetIsClaimed(bool) override {}
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<RoomReward>(); }
};

// Adds one to a counter outside itself whenever it is disposed. It keeps a reference, so the
// counter must outlive the mode, and the count can still be read once the mode is gone.
class CountingLevelMode : public LevelMode {
public:
    explicit CountingLevelMode(int& disposals) : _disposals(disposals) {}
    void Dispose() override { ++_disposals; }

private:
    int& _disposals;
};

class RunServiceFixture : public SaveDataTest {
protected:
    RunServiceFixture() {
        LoadAll();
        stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->health = StatOf(250.0f);
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);
        provider = engine::Asset::CreateInstance<WindowProvider>();
        WindowSetter afterLevelSetter{"AfterLevel", afterLevel};
        provider->Fields(afterLevelSetter);
        WindowSetter afterEventSetter{"AfterEvent", afterEvent};
        provider->Fields(afterEventSetter);
        GlobalData::RegisterData<WindowProvider>(provider);

        loot = engine::SceneObject::Create("Loot")->AddComponent<LootManager>();
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        skills = engine::SceneObject::Create("Skills")->AddComponent<SkillManager>();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        // The four routines are started before the frame below, so that one frame advances them
        // together. The room number, the level mode and the listeners come after it and so reach
        // services that have had that frame to load.
        levels->StartRoutine(levels->LoadingRoutine());
        loot->StartRoutine(loot->LoadingRoutine());
        skills->StartRoutine(skills->LoadingRoutine());
        runData->StartRoutine(runData->LoadingRoutine());
        driver.Step();
        runData->SetNextRoomNumber(4);
        levels->SetLevelMode(std::make_shared<CountingLevelMode>(disposals));
        levels->RunFinished().AddListener(base::signals::Signal<RunResultType>::Callback::FromLambda(
            [this](RunResultType result) { finished.push_back(result); }));
        levels->TestRunInterrupted().AddListener(GameLevelManager::Action::FromLambda([this] { ++testInterruptions; }));
    }

    static std::shared_ptr<TestFloatStat> StatOf(float base) {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(base);
        stat->Refresh();
        return stat;
    }

    // Normal worlds with flows of these room counts; the service of worlds loaded on them.
    GameModeManager* StartWorlds(const std::vector<int>& roomCounts) {
        // roomCounts needs at least one entry, because the first world becomes the current one at
        // the end. {5, 8} gives World5 at index 0 and World8 at index 1; a repeated count would
        // give two worlds the same ID.
        worldsDefinition = engine::Asset::CreateInstance<GameWorldsDefinition>();
        for (const int rooms : roomCounts) {
            auto flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
            flow->flow.resize(static_cast<std::size_t>(rooms));
            auto world = engine::Asset::CreateInstance<GameWorldNormal>();
            world->SetUniqueID("World" + std::to_string(rooms));
            // Read before the push below, so the index equals the position the world is about to
            // take.
            world->worldIndex = static_cast<int>(worldsDefinition->normalWorlds.size());
            world->levelFlowDefinition = flow;
            worldsDefinition->normalWorlds.push_back(world);
        }
        worldsDefinition->allWorlds = worldsDefinition->normalWorlds;
        GlobalData::RegisterData<GameWorldsDefinition>(worldsDefinition);
        auto translator = engine::Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions() = worldsDefinition->allWorlds;
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        modes->SetCurrentNormalWorld(worldsDefinition->normalWorlds[0]);
        return modes;
    }

    // The run screen's view with a room selector; it registers with the run service when created.
    void StartView() {
        // The batch closes when the function returns, so the view gets its selector while the
        // batch is still open.
        engine::ConstructionBatch batch;
        auto* selector = engine::SceneObject::Create("Selector")->AddComponent<LevelSelector>();
        view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
        view->levelSelector = selector;
    }

    // Returns the index of a new counter, not a count: the first call gives 0, and the test then
    // reads *counters[0]. The listener shares ownership of its integer, which therefore stays
    // valid when the vector grows.
    int Count(base::signals::Signal<>& signal) {
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        signal.AddListener(GameLevelManager::Action::FromLambda([counter] { ++*counter; }));
        return static_cast<int>(counters.size()) - 1;
    }

    // at() throws when no window was opened at that index. The window must have been opened with
    // an AfterLevelContext, since the result of the cast is dereferenced directly.
    const AfterLevelContext& OpenedContext(std::size_t index = 0) const {
        return *windows.opened.at(index).context.As<AfterLevelContext>();
    }

    FakeWindows windows;
    std::shared_ptr<PlayerAttributesStatic> stats;
    std::shared_ptr<WindowProvider> provider;
    // These two definitions are created by their initialisers, before the constructor body puts
    // them into the window setters.
    std::shared_ptr<WindowDefinition> afterLevel = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> afterEvent = engine::Asset::CreateInstance<WindowDefinition>();
    LootManager* loot = nullptr;
    GameLevelManager* levels = nullptr;
    SkillManager* skills = nullptr;
    RunDataManager* runData = nullptr;
    std::shared_ptr<GameWorldsDefinition> worldsDefinition;
    GameViewController* view = nullptr;
    std::vector<std::shared_ptr<int>> counters;
    int disposals = 0;
    int testInterruptions = 0;
    std::vector<RunResultType> finished;
};

} // namespace quarnis::test

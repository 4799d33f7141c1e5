#pragma once
// The room selector of the run screen: picks the variant of the next room from the current level flow
// (the least used variant that fits, ties broken at random) and builds it from its layout and variant
// templates under `levelRoot`, over several frames, behind the loading overlay.

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelMap.h"
#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"
#include "runs/levels/UnitSpawnerManager.h"

#include "view/behaviours/ObjectValue.h"

#include "persistence/savedata/StageConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class IGameLevelManager;
class Unit;

class LevelSelector : public engine::ScriptBehaviour {
public:
    using StageConfig = quarnis::StageConfig;

    // Variants of the room types that are not combat, tutorial, boss or wave rooms.
    std::vector<std::shared_ptr<LevelVariantSO>> sharedLevelVariants;
    engine::Ref<UnitSpawnerManager> spawnerManager;
    // The run screen's wave manager; it must implement IWaveRoomPreparation.
    engine::Ref<engine::Behaviour> waveManager;
    // Rooms are built under it.
    engine::Ref<engine::Transform> levelRoot;

    // The worlds service's current flow (a flow asset or an event flow); none without a service or a bundle.
    const ILevelFlow* FlowDefinition() const;
    const std::shared_ptr<LevelVariantSO>& CurrentVariantDefinition() const { return _currentVariantDefinition; }
    LevelVariant* CurrentLevelVariant() const { return _currentLevelVariant.Get(); }
    LevelMap* CurrentLevelType() const { return _currentLevelType.Get(); }

    // Chooses the variant of the next room, raises the next room number and loads it; a tutorial room
    // is announced with EventTutorial. When no variant can be chosen the run ends with an error.
    void LoadNextLevel();
    // None when nothing fits a boss or wave room; std::out_of_range when the flow's fallback pool is empty.
    std::shared_ptr<LevelVariantSO> GetRandomVariantByType(RoomType type, int currentRoomNumber,
                                                           int maxRoomReachedInWorld) const;
    // Announces the load and builds the variant's room, stopping a load that is still running.
    void LoadVariant(std::shared_ptr<LevelVariantSO> variant);
    // Destroys the room under `levelRoot` (at the end of the frame) and forgets it.
    void ClearLevel();
    bool IsLoading() const;

    // The room's window triggers, each a copy of the run service's template under the layout's map
    // root, placed from the current exit; a trigger whose template is not set is not placed.
    // A starting room, and the room before a boss room: exit + (0, -4, -4), with the world's wheel pack.
    void TryAddLuckyWheel();
    // Room 1 once the tutorial is completed: exit + (0, -5, -4).
    void TryAddReinforcement();
    // A boss room that is not the flow's last room: exit + (0, -7, -4).
    void TryAddSacrifice();
    // A daily task's skill-choice room: at the map root's origin, with the task's skills.
    void TryAddSkillChoose();

    // A copy of the unit spawned at once by a new specific spawner at the origin of the loaded variant's
    // enemy root, turned towards the player character unless it is a trap; none without a unit or a
    // loaded variant.
    Unit* SpawnUnitInVariant(Unit* unitToSpawn);

    // How long after a starting room is prepared the initial skill is offered.
    static constexpr float InitialSkillDelay = 0.5f;

    // The room record: the variant's name and one "<analytics id>:<count>" per kind, in the order the
    // kinds were first met; no list when nothing was counted.
    static StageConfig MakeStageConfig(const std::string& stageName,
                                       const UnitSpawnerManager::UnitsByAnalyticsId& units);

    template <class V>
    void Fields(V& v) {
        v("sharedLevelVariants", sharedLevelVariants);
        v("spawnerManager", spawnerManager);
        v("waveManager", waveManager);
        v("levelRoot", levelRoot);
    }

protected:
    void Awake() override { ClearLevel(); }

private:
    engine::Routine LoadRoutine(std::shared_ptr<LevelVariantSO> variant);
    // Builds both templates and checks their components; false (the error logged) when the room
    // cannot be built.
    bool BuildRoom(const LevelVariantSO& variant);
    void PlaceUnits(const LevelVariantSO& variant);
    // The run camera follows the player character spawned in the variant.
    void FollowPlayer(IGameLevelManager* run);
    void SetJoystickVisibility(bool visible);
    void PrepareRoom(const LevelVariantSO& variant);
    // One error, the overlay faded out and the run ended with an error.
    void FailLoad(const std::string& message);
    // The same after the half-built room is removed.
    void FailBuild(const std::string& message);
    // The run's first room offers the initial skill when the player character's stat says so.
    bool OffersInitialSkill(const LevelVariantSO& variant) const;
    engine::Routine OpenInitialSkillWindow();
    // Placed from the current exit, or at the map root's origin when `byExit` is off.
    void PlaceTrigger(engine::SceneObject* original, engine::Vector3 offset, ObjectValue context, bool byExit = true);

    std::shared_ptr<LevelVariantSO> _currentVariantDefinition;
    engine::Ref<LevelVariant> _currentLevelVariant;
    engine::Ref<LevelMap> _currentLevelType;
    engine::RoutineHandle _loadRoutine;
};

} // namespace quarnis

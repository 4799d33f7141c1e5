/*
 * Makes a loaded room ready to play in two calls. PrepareSpawners must run first, as it fills the
 * list that SpawnAllSpawners later walks. For each set the level flow chooses kinds, the random
 * spawners take theirs from that answer, and each resulting unit is counted twice: by template for
 * the projectile pools and by analytics id for the caller.
 */
#include "runs/levels/UnitSpawnerManager.h"

#include "runs/levels/EnemySpawnEffect.h"
#include "runs/levels/ILevelFlow.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"

#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitData.h"

#include "combat/attack/PoolUtils.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(UnitSpawnerManager, "Quarnis.UnitSpawnerManager", "Quarnis", engine::ScriptBehaviour);

UnitSpawnerManager::UnitsByAnalyticsId UnitSpawnerManager::PrepareSpawners(const std::vector<SpawnersSetup>& sets) {
    // Preparing again replaces the earlier room's spawners instead of adding to them.
    spawnersInScene.clear();
    for (const SpawnersSetup& set : sets)
        for (ASpawner* spawner : set.spawners)
            if (spawner != nullptr) spawnersInScene.emplace_back(spawner);

    // The player's spawner is looked up under this object, so it need not be in one of the sets.
    if (PlayerSpawner* player = GetSceneObject()->GetComponentInChildren<PlayerSpawner>(true)) {
        player->GetSceneObject()->SetActive(true);
        player->Spawn();
    }

    PoolUtils::UnitCounts byTemplate;
    UnitsByAnalyticsId byAnalyticsId;
    const RunDataManager* runData = Service<RunDataManager>();
    const int room = runData != nullptr ? runData->CurrentRoomNumber() : 0;
    const auto* modes = Service<GameModeManager>();
    const ILevelFlow* flow = modes != nullptr ? modes->CurrentFlow() : nullptr;
    IGameLevelManager* run = Service<IGameLevelManager>();
    engine::SceneObject* effectTemplate = run != nullptr ? run->EnemySpawnEffectTemplate() : nullptr;

    for (const SpawnersSetup& set : sets) {
        // The flow is asked once per set, so the same group and type may get different kinds in
        // two sets. A negative Segment asks as segment 0.
        const std::vector<UnitSpecs> kinds = flow != nullptr
                                                 ? flow->DetermineUnits(set.spawners, room, std::max(set.Segment, 0))
                                                 : std::vector<UnitSpecs>{};
        for (ASpawner* spawner : set.spawners) {
            if (spawner == nullptr) continue;
            spawner->GetSceneObject()->SetActive(true);
            if (dynamic_cast<PlayerSpawner*>(spawner) != nullptr) continue;
            // Resolving must come before UnitToSpawn is read, or the counts would miss the kind
            // just chosen.
            if (auto* random = dynamic_cast<RandomUnitSpawner*>(spawner)) random->ResolveUnit(kinds);
            Unit* unit = spawner->UnitToSpawn().Get();
            if (unit == nullptr) continue;
            byTemplate[engine::Ref<UnitRecord>(unit)] += 1;
            if (const auto& data = unit->UnitData()) byAnalyticsId[data->AnalyticsID()] += 1;
            // Sets with a negative Segment get no spawn effect.
            if (set.Segment >= 0 && effectTemplate != nullptr) {
                engine::SceneObject* copy = engine::Instantiate(effectTemplate, spawner->GetTransform());
                copy->GetTransform()->SetRotation(engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
                spawner->SetSpawnEffect(copy->GetComponent<EnemySpawnEffect>());
            }
        }
    }
    // The pools are prepared once, after the loops, because they need the counts of the whole
    // room.
    PoolUtils::PrepareEnemyProjectilePools(byTemplate);
    return byAnalyticsId;
}

void UnitSpawnerManager::SpawnAllSpawners() {
    for (const engine::Ref<ASpawner>& ref : spawnersInScene) {
        ASpawner* spawner = ref.Get();
        // The player character was already spawned during preparation; without this test it would
        // be spawned a second time.
        if (spawner != nullptr && dynamic_cast<PlayerSpawner*>(spawner) == nullptr) spawner->Spawn();
    }
}

} // namespace quarnis

/*
 * Prepares and releases the spawners of one wave by index, after Refresh has tidied the lists. An
 * index outside the list does nothing, because GetSetup returns null for it.
 */
#include "runs/levels/EnemySegmentsSetup.h"

#include "combat/units/Unit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>

namespace quarnis {

const EnemySetup* EnemySegmentsSetup::GetSetup(int index) const {
    if (index < 0 || index >= SegmentCount()) return nullptr;
    return &enemySetup[static_cast<std::size_t>(index)];
}

void EnemySegmentsSetup::PrepareSetup(int index) {
    const quarnis::EnemySetup* setup = GetSetup(index);
    if (setup == nullptr) return;
    for (const engine::Ref<ASpawner>& ref : setup->spawners)
        if (ASpawner* spawner = ref.Get()) spawner->TryPrepareSilentUnit();
}

void EnemySegmentsSetup::ActivateSetup(int index) {
    const quarnis::EnemySetup* setup = GetSetup(index);
    if (setup == nullptr) return;
    for (const engine::Ref<ASpawner>& ref : setup->spawners) {
        ASpawner* spawner = ref.Get();
        // A spawner that released nothing is skipped, so its unit's stats are left alone.
        if (spawner == nullptr || !spawner->TryActivateSilentUnit()) continue;
        if (Unit* unit = spawner->AlreadySpawnedUnit()) unit->UpdateCurrentMultipliedStats();
    }
}

void EnemySegmentsSetup::Refresh() {
    std::vector<quarnis::EnemySetup> cleaned = enemySetup;
    // Both loops run backwards, so an erase shifts only entries already visited.
    for (std::size_t i = cleaned.size(); i-- > 0;) {
        std::vector<engine::Ref<ASpawner>>& spawners = cleaned[i].spawners;
        for (std::size_t j = spawners.size(); j-- > 0;)
            if (!spawners[j].IsAlive()) spawners.erase(spawners.begin() + static_cast<std::ptrdiff_t>(j));
        // Later waves move down: if wave 1 of three is empty, wave 2 becomes wave 1.
        if (spawners.empty()) cleaned.erase(cleaned.begin() + static_cast<std::ptrdiff_t>(i));
    }
    enemySetup = std::move(cleaned);
    for (const quarnis::EnemySetup& setup : enemySetup) {
        for (const engine::Ref<ASpawner>& ref : setup.spawners) {
            ASpawner* spawner = ref.Get();
            // No null check is needed, as the loops above dropped the dead references. Moving
            // spawners in list order leaves those under one parent in wave order.
            spawner->spawnSilent = true;
            spawner->GetTransform()->SetAsLastSibling();
        }
    }
}

} // namespace quarnis

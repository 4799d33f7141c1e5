/*
 * Groups the room's spawners by wave segment: the segment sets come straight from the authored
 * lists, and the full query adds whatever descendants those lists leave out.
 */
#include "runs/levels/LevelVariant.h"

#include "runs/levels/ASpawner.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelVariant, "Quarnis.LevelVariant", "Quarnis", ParentViewBehaviour);

namespace {

std::vector<ASpawner*> SegmentSpawners(const EnemySetup& setup) {
    std::vector<ASpawner*> spawners;
    spawners.reserve(setup.spawners.size());
    // An unset or destroyed reference stays in the list as null, so callers must check each entry.
    for (const engine::Ref<ASpawner>& spawner : setup.spawners) spawners.push_back(spawner.Get());
    return spawners;
}

} // namespace

std::vector<SpawnersSetup> LevelVariant::GetAllSpawners() const {
    std::vector<ASpawner*> remaining = GetComponentsInChildren<ASpawner>(true);
    std::vector<SpawnersSetup> sets = GetAllNonPersistantSpawners();
    // Every spawner claimed by a segment is struck from the descendants. With five descendants and
    // segments of two and one, the last two form the -1 set.
    for (const SpawnersSetup& set : sets)
        for (ASpawner* spawner : set.spawners)
            remaining.erase(std::remove(remaining.begin(), remaining.end(), spawner), remaining.end());
    if (!remaining.empty()) sets.emplace_back(-1, std::move(remaining));
    return sets;
}

std::vector<SpawnersSetup> LevelVariant::GetAllNonPersistantSpawners() const {
    std::vector<SpawnersSetup> sets;
    // The extra slot leaves room for the -1 set that GetAllSpawners may append.
    sets.reserve(segmentsSetup.enemySetup.size() + 1);
    for (std::size_t i = 0; i < segmentsSetup.enemySetup.size(); ++i)
        sets.emplace_back(static_cast<int>(i), SegmentSpawners(segmentsSetup.enemySetup[i]));
    return sets;
}

} // namespace quarnis

#pragma once
// Prepares the spawners of a freshly loaded room in one pass (the player character first, the random
// spawners' kinds from the level flow, the unit counts, the spawn effects of the wave spawners), then
// spawns the rest of them.

#include "runs/levels/SpawnersSetup.h"

#include "core/data/OrderedDictionary.h"
#include "services/records/AnalyticsID.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace quarnis {

class ASpawner;

class UnitSpawnerManager : public engine::ScriptBehaviour {
public:
    using UnitsByAnalyticsId = OrderedDictionary<AnalyticsID, int>;

    // The units of the room by kind, in the order the kinds were first met.
    UnitsByAnalyticsId PrepareSpawners(const std::vector<SpawnersSetup>& sets);
    // Every prepared spawner but the player's, in order.
    void SpawnAllSpawners();

    const std::vector<engine::Ref<ASpawner>>& SpawnersInScene() const { return spawnersInScene; }

    template <class V>
    void Fields(V&) {}

private:
    // Held by id: a spawner destroyed with its room is skipped.
    std::vector<engine::Ref<ASpawner>> spawnersInScene;
};

} // namespace quarnis

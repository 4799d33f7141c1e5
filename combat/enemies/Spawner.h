#pragma once
// Batches of units that a unit carries and releases: a batch is prepared as hidden copies of the
// templates, released into the room (placed at the spawn root and moved under the room's enemy root),
// and when the carrier dies the units not yet released or not yet ready die with it. The spawner
// weapons and the hole drive it.

#include "combat/enemies/SpawnMode.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace engine {
class Transform;
}

namespace quarnis {

class DamagableUnit;
class Unit;

class Spawner : public engine::ScriptBehaviour {
public:
    engine::Transform* SpawnRoot() const { return spawnRoot.Get(); }
    const std::vector<engine::Ref<Unit>>& UnitsToSpawn() const { return unitsToSpawn; }
    int MaxSpawnedUnits() const { return maxSpawnedUnits; }
    bool SpawnerDestroyed() const { return _spawnerDestroyed; }

    // Released units still alive are fewer than maxSpawnedUnits.
    bool CanSpawn() const { return AliveSpawnedUnits() < maxSpawnedUnits; }
    int AliveSpawnedUnits() const;
    // The size of a batch; a mode outside the enumeration is std::out_of_range.
    int NumberToSpawn() const;
    // Every template that is set, maxSpawnedUnits times over.
    std::vector<Unit*> MaxPossibleChildren() const;

    // Adds a batch to the prepared units: hidden copies under the spawn root at the spawner's position,
    // marked as spawned units that ignore their start delay. A mode outside the enumeration is
    // std::out_of_range, RandomFromUnits without templates std::invalid_argument; both prepare nothing.
    void PrepareUnits();
    // PrepareUnits for the spawner's users: a bad set-up is logged as an error, and false.
    bool TryPrepareUnits();
    // Releases the prepared units in order at the spawn root's placement; with `activate` each is
    // activated and its brain started, else the caller does both. Gives back the released units.
    std::vector<DamagableUnit*> ActivatePreparedUnits(bool activate);
    // The prepared units and the released ones that are not ready die at once; both lists are emptied.
    void DestroySpawner();

    const std::vector<engine::Ref<DamagableUnit>>& PreparedUnits() const { return _preparedUnits; }
    const std::vector<engine::Ref<DamagableUnit>>& SpawnedUnits() const { return _spawnedUnits; }

    // Designer fields.
    engine::Ref<engine::Transform> spawnRoot;
    std::vector<engine::Ref<Unit>> unitsToSpawn;
    SpawnMode spawnMode = SpawnMode::AllUnits;
    int numberToSpawn = 1;
    int maxSpawnedUnits = 5;

    template <class V>
    void Fields(V& v) {
        v("spawnRoot", spawnRoot);
        v("unitsToSpawn", unitsToSpawn);
        v("spawnMode", spawnMode);
        v("numberToSpawn", numberToSpawn);
        v("maxSpawnedUnits", maxSpawnedUnits);
    }

protected:
    void Awake() override;

private:
    void PrepareCopy(const Unit& original);

    std::vector<engine::Ref<DamagableUnit>> _preparedUnits;
    // Dead units stay in the list.
    std::vector<engine::Ref<DamagableUnit>> _spawnedUnits;
    bool _spawnerDestroyed = false;
};

} // namespace quarnis

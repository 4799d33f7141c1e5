#pragma once
// A component on an enemy that keeps bringing units into the room while the enemy lives: one random
// template every few seconds, pausing while enough of its units live. When the enemy prepares to die,
// every enemy under the units' parent that has not finished its start dies with it.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class DamagableUnit;
class Enemy;

class EnemySpawner : public engine::ScriptBehaviour {
public:
    // The tilt given to randomly rotated units, in degrees.
    static constexpr float rotation = -30.0f;

    int GetAliveSpawnedUnits() const;
    const std::vector<engine::Ref<DamagableUnit>>& SpawnedUnitsSoFar() const { return _spawnedUnits; }

    // Designer fields.
    std::vector<engine::Ref<engine::SceneObject>> SpawnedUnits;
    // Where new units appear; the spawner's own place when unset.
    engine::Ref<engine::Transform> SpawnRoot;
    // The new units' parent; the spawner's parent when unset.
    engine::Ref<engine::Transform> AfterSpawnRoot;
    float SpawnSpeed = 3.5f;
    float SpawnSpeedDispersion = 0.5f;
    int MaxSpawnedUnits = 5;
    float StartDelay = 0.5f;
    bool InfiniteSpawn = false;
    bool RandomRotation = true;
    // The carrier; the enemy on the same object when unset.
    engine::Ref<Enemy> ControllerUnit;

    template <class V>
    void Fields(V& v) {
        v("SpawnedUnits", SpawnedUnits);
        v("SpawnRoot", SpawnRoot);
        v("AfterSpawnRoot", AfterSpawnRoot);
        v("SpawnSpeed", SpawnSpeed);
        v("SpawnSpeedDispersion", SpawnSpeedDispersion);
        v("MaxSpawnedUnits", MaxSpawnedUnits);
        v("StartDelay", StartDelay);
        v("InfiniteSpawn", InfiniteSpawn);
        v("RandomRotation", RandomRotation);
        v("ControllerUnit", ControllerUnit);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnRoutine();
    void SpawnUnit();
    void OnControllerPreparedToDie();

    std::vector<engine::Ref<DamagableUnit>> _spawnedUnits;
    engine::Ref<Enemy> _listenedController;
};

} // namespace quarnis

#pragma once
// A weapon whose attack brings the attached spawner's prepared units out around its owner: each lands
// on the walkable node nearest to a random point of a ring round the spawn centre, under a spawn
// effect, and starts after the spawn delay; the next batch is prepared at once. A release once begun
// is not cut by stopping the attack.

#include "combat/enemies/SpawnerWeapon.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneObject;
}

namespace quarnis {

class SupportSpawnerWeapon : public SpawnerWeapon {
public:
    // The turn of each spawn effect, in Euler degrees.
    static constexpr engine::Vector3 SpawnEffectEuler{-160.0f, 0.0f, 0.0f};

    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;

    // Designer fields.
    // In the owner's local space.
    engine::Vector3 spawnCenter;
    float outerSpawnRadius = 1.0f;
    float innerSpawnRadius = 0.0f;
    // A template, optional.
    engine::Ref<engine::SceneObject> spawnEffect;
    float spawnDelay = 1.0f;

    template <class V>
    void Fields(V& v) {
        SpawnerWeapon::Fields(v);
        v("spawnCenter", spawnCenter);
        v("outerSpawnRadius", outerSpawnRadius);
        v("innerSpawnRadius", innerSpawnRadius);
        v("spawnEffect", spawnEffect);
        v("spawnDelay", spawnDelay);
    }

private:
    engine::Routine SpawnRoutine();
};

} // namespace quarnis

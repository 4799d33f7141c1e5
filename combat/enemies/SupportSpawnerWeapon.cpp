/*
 * Brings a batch out in two stages within one routine: points are chosen and effects played at
 * once, then after the delay the units are moved, activated and given their brains. The attacking
 * flag stays up from Attack until the last unit is out.
 */
#include "combat/enemies/SupportSpawnerWeapon.h"

#include "combat/enemies/AIUnitMovement.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/Unit.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

#include <cmath>
#include <vector>

namespace quarnis {

void SupportSpawnerWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    SetIsAttacking(true);
    // Not the attack routine: stopping the attack never leaves a released batch hidden.
    StartRoutine(SpawnRoutine());
}

engine::Routine SupportSpawnerWeapon::SpawnRoutine() {
    // Holds a Ref rather than a raw pointer, because a unit can be destroyed during the delay.
    struct Placed {
        engine::Ref<DamagableUnit> unit;
        engine::Vector3 point;
    };
    std::vector<Placed> placed;
    const Unit* owner = Owner();
    // Taken once before the wait, so an owner that moves during the delay does not shift the
    // landing points.
    const engine::Vector3 centre = (owner ? owner->GetTransform() : GetTransform())->TransformPoint(spawnCenter);
    const float z = OwnerZ();
    const engine::Quaternion effectTurn = engine::Quaternion::Euler(SpawnEffectEuler);
    const std::vector<DamagableUnit*> released = ReleaseBatch();
    for (DamagableUnit* unit : released) {
        engine::Vector3 point = AIUnitMovement::GetNearestNavPoint(
            centre + Utils::FloatMathUtils::RandomBetweenRadius2D(innerSpawnRadius, outerSpawnRadius));
        // The node only decides x and y; the height stays the owner's.
        point.z = z;
        placed.push_back({unit, point});
        if (const engine::SceneObject* effect = spawnEffect.Get()) {
            engine::SceneObject* made = engine::Instantiate(effect, point, effectTurn);
            if (auto* particles = made->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        }
    }
    // A delay of about zero skips the wait.
    if (std::abs(spawnDelay) > engine::Mathf::Epsilon) {
        const engine::Seconds delay{spawnDelay};
        co_await delay;
    }
    for (const Placed& entry : placed) {
        DamagableUnit* unit = entry.unit.Get();
        if (!unit) continue;
        // Position comes before activation, so the unit wakes at its landing point.
        unit->GetTransform()->SetPosition(entry.point);
        unit->GetSceneObject()->SetActive(true);
        unit->TryInitBrain();
    }
    // Reached with an empty batch too, so the flag is still cleared.
    SetIsAttacking(false);
}

} // namespace quarnis

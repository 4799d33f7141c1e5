/*
 * Releases a whole batch within a single Attack call, so the attacking flag is raised and lowered
 * before it returns; the target goes only to the base attack and does not affect placement.
 */
#include "combat/enemies/TargetSpawnerWeapon.h"

#include "combat/enemies/AIUnitMovement.h"
#include "combat/units/DamagableUnit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis {

void TargetSpawnerWeapon::Attack(engine::Vector3 target) {
    const Spawner* spawner = attachedSpawner.Get();
    // Leaves before the base attack and the flag are touched.
    if (!spawner || spawner->SpawnerDestroyed()) return;
    Weapon::Attack(target);
    SetIsAttacking(true);
    const float z = OwnerZ();
    const std::vector<DamagableUnit*> released = ReleaseBatch();
    for (DamagableUnit* unit : released) {
        engine::Vector3 point = AIUnitMovement::GetNearestNavPoint(AttackRootPosition());
        point.z = z;
        unit->GetTransform()->SetPosition(point);
        unit->GetSceneObject()->SetActive(true);
        unit->TryInitBrain();
    }
    SetIsAttacking(false);
}

} // namespace quarnis

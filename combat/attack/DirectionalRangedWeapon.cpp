/*
 * Runs each attack as a coroutine that fires the whole volley, then waits frame by frame until
 * StillWaitingForBullets is false and ends the attack. The target goes to the base Attack alone;
 * Volley does not receive it.
 */
#include "combat/attack/DirectionalRangedWeapon.h"

#include "combat/attack/WeaponDirectionExtensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace quarnis {

void DirectionalRangedWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    SetIsAttacking(true);
    // Origin and template are passed by value, since the coroutine outlives this call.
    StartAttackRoutine(Volley(AttackRootFloorPosition(), baseProjectile));
}

engine::Routine DirectionalRangedWeapon::Volley(engine::Vector3 origin, engine::Ref<engine::SceneObject> tmpl) {
    for (engine::Vector3 v : WeaponDirectionExtensions::GetDirectionVectors(directions)) {
        if (directionsSpace == Space::Local) {
            v = AttackRoot()->TransformDirection(v);
            v.z = 0.0f;
        }
        // The turn about the view axis that carries the up axis onto v.
        const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(v.x, v.y));
        SpawnProjectile(origin, engine::Quaternion::Euler(0.0f, 0.0f, angle), tmpl.Get());
    }
    while (StillWaitingForBullets()) co_await engine::NextFrame{};
    EndAttack();
}

} // namespace quarnis

/*
 * Fires the whole ring in one pass of a routine, then keeps that routine alive until
 * StillWaitingForBullets reports none and ends the attack.
 */
#include "combat/attack/AreaRangedWeapon.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/math/Vector2.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void AreaRangedWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    SetIsAttacking(true);
    // Origin and template are handed over by value, so moving the weapon later doesn't shift a
    // volley that is already started.
    StartAttackRoutine(Volley(AttackRootFloorPosition(), baseProjectile));
}

engine::Routine AreaRangedWeapon::Volley(engine::Vector3 origin, engine::Ref<engine::SceneObject> tmpl) {
    for (int i = 0; i < projectileCount; ++i) {
        // The ring point lies at origin + offset, so the shot flies along the offset.
        const engine::Vector3 offset = Utils::FloatMathUtils::RandomBetweenRadius2D(innerRadius, outerRadius);
        // An offset along the x axis, such as (1, 0), needs a quarter turn from up.
        const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(offset.x, offset.y));
        SpawnProjectile(origin, engine::Quaternion::Euler(0.0f, 0.0f, angle), tmpl.Get());
    }
    while (StillWaitingForBullets()) co_await engine::NextFrame{};
    EndAttack();
}

} // namespace quarnis

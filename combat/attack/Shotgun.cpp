/*
 * Fires its bursts from one attack routine through the base class's SpawnProjectile. The aim and
 * direction are fixed when Attack is called, but the spawn point is read anew after each pause, so
 * a moving weapon shoots from its new place at the old angle.
 */
#include "combat/attack/Shotgun.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void Shotgun::Attack(engine::Vector3 target) {
    PlayWeaponSound();
    SetIsAttacking(true);
    const engine::Vector3 direction = target - GetTransform()->Position();
    const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(direction.x, direction.y));
    StartAttackRoutine(Bursts(engine::Quaternion::Euler(0.0f, 0.0f, angle), direction));
}

engine::Routine Shotgun::Bursts(engine::Quaternion aim, engine::Vector3 direction) {
    for (int remaining = repeat; remaining >= 1; --remaining) {
        const engine::Seconds pause{engine::Random::Range(0.0f, MaxBurstPause)};
        co_await pause;
        const engine::Vector3 from =
            GetTransform()->Position() - engine::Vector3(0.0f, 0.0f, 1.0f) + direction.Normalized() * 0.1f;
        // With dispersion 45 and minDispersion 10 the draw lies between 10 and 22.5 degrees.
        const float spread = engine::Random::Range(minDispersion, dispersion * 0.5f);
        SpawnProjectile(from, aim, baseProjectile.Get());
        SpawnProjectile(from, aim * engine::Quaternion::Euler(0.0f, 0.0f, spread), baseProjectile.Get());
        SpawnProjectile(from, aim * engine::Quaternion::Euler(0.0f, 0.0f, -spread), baseProjectile.Get());
    }
    // With repeat at 0 or below the loop is skipped and the attack ends without a shot.
    EndAttack();
}

} // namespace quarnis

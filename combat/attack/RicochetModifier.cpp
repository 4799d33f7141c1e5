/*
 * Decides at each contact with a damageable target whether the shot goes on to another enemy.
 * ModifyHit weakens the attack, counts the bounce, looks up the closest enemy missing from the
 * shot's DamagedEnemies and turns either the shot or a copy made by SplitOff towards it.
 */
#include "combat/attack/RicochetModifier.h"

#include "combat/attack/BulletManager.h"
#include "combat/units/Enemy.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

namespace {

// The copy that turns instead of the hitting projectile; null when none could be spawned.
AProjectile* SplitOff(AProjectile& projectile, IDamageble* target) {
    // Cleared before anything below can fail, so the original neither ricochets nor splits again,
    // even when no copy comes out.
    projectile.ShouldRicochet = false;
    projectile.SplitToRicochet = false;
    BulletManager* manager = projectile.BulletManager();
    if (manager == nullptr) return nullptr;
    const engine::Transform* own = projectile.GetTransform();
    engine::Transform* spawned =
        manager->SpawnProjectile(manager->ProjectileTemplate(), own->Position(), own->Rotation());
    if (spawned == nullptr) return nullptr;
    auto* copy = spawned->GetSceneObject()->GetComponent<AProjectile>();
    if (copy == nullptr) return nullptr;
    copy->Initialize(projectile);
    // These are set after Initialize so that nothing it takes over from the source shot can
    // replace them.
    copy->UnitSplitBullet = target;
    copy->SplitToRicochet = false;
    copy->ShouldPierce = false;
    return copy;
}

} // namespace

void RicochetModifier::ModifyHit(engine::Collider2D* collision, AProjectile& projectile) {
    if (!projectile.ShouldRicochet || collision == nullptr) return;
    IDamageble* target = collision->GetSceneObject()->GetComponent<IDamageble>();
    // Touching the last counted target again costs no bounce and no damage, as when a turned shot
    // is still inside that target's collider.
    if (target == nullptr || target == projectile.LastDamagedObj) return;
    // Before the count is compared, so the last target of a chain is reduced too.
    if (damageReductionPercentage > 0.0f && projectile.UnitReflectionCounter > 0) {
        quarnis::AttackInfo& attack = projectile.AttackInfo();
        // The reduction compounds. At 20 percent, starting from a multiplier of 1, the first
        // target takes 1, the second 0.8 and the third 0.64.
        attack.SetDamageMultiplier(attack.DamageMultiplier() * (1.0f - damageReductionPercentage / 100.0f));
    }
    if (projectile.UnitReflectionCounter >= maxReflections) return;
    // The target is entered before the search, which would otherwise find the enemy just hit as
    // the closest. The bounce stays counted even if no next enemy turns up.
    projectile.LastDamagedObj = target;
    ++projectile.UnitReflectionCounter;
    projectile.DamagedEnemies.push_back(target);

    IGameLevelManager* level = Service<IGameLevelManager>();
    if (level == nullptr) return;
    const engine::Vector3 position = projectile.GetTransform()->Position();
    Enemy* next = level->FindClosestEnemy(position, projectile.DamagedEnemies);
    if (next == nullptr) return;
    const engine::Vector3 toNext = next->GetTransform()->Position() - position;
    // Because the distance is squared, a threshold of 10 reaches enemies less than about 3.16
    // units away.
    if (!(toNext.SqrMagnitude() < distanceThreshold)) return;

    AProjectile* turning = projectile.SplitToRicochet ? SplitOff(projectile, target) : &projectile;
    if (turning != nullptr) {
        const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(toNext.x, toNext.y));
        turning->GetTransform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
    }
    // The returns above leave this flag as it was; it is cleared only once an enemy within reach
    // was found.
    projectile.ShouldDestroy = false;
}

} // namespace quarnis

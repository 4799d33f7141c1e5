/*
 * Lets a hit pass through a unit by clearing the projectile's destroy flag, and counts the pass.
 * Walls return early, so the flag and the count stay as they were.
 */
#include "combat/attack/PierceModifier.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

void PierceModifier::ModifyHit(engine::Collider2D* collision, AProjectile& projectile) {
    if (!projectile.ShouldPierce || collision == nullptr) return;
    IGameLevelManager* level = Service<IGameLevelManager>();
    if (level != nullptr && level->WallMask().Contains(collision->GetSceneObject()->Layer())) return;
    // The counter still holds earlier passes here: at 20 % the multiplier factors are 1, 0.8, then
    // 0.64.
    if (projectile.UnitPierceCounter > 0) {
        quarnis::AttackInfo& attack = projectile.AttackInfo();
        attack.SetDamageMultiplier(attack.DamageMultiplier() * (1.0f - damageReductionPercentage / 100.0f));
    }
    projectile.ShouldDestroy = false;
    ++projectile.UnitPierceCounter;
}

} // namespace quarnis

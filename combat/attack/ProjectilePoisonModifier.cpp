/*
 * Turns a hit into a poison effect on the target's effects controller, if it has one.
 */
#include "combat/attack/ProjectilePoisonModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

#include <limits>

namespace quarnis {

void ProjectilePoisonModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    // Base 40 at 5 % gives 2 per tick; the infinite duration never runs out.
    effects->ApplyEffectPerTick(EffectType::Poison, attackInfo.BaseDamage() * damagePercentage / 100.0f,
                                std::numeric_limits<float>::infinity());
}

} // namespace quarnis

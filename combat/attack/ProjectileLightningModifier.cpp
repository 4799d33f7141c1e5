/*
 * Turns a hit into a lightning effect with a radius, started through the effects controller of the
 * unit hit.
 */
#include "combat/attack/ProjectileLightningModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void ProjectileLightningModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    // Base 50 at 30 % gives 15; the zero is the duration.
    effects->ApplyRangeEffect(EffectType::Lightning, attackInfo.BaseDamage() * damagePercentage / 100.0f, 0.0f, radius);
}

} // namespace quarnis

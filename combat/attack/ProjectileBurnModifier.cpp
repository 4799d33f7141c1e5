/*
 * Turns a hit into a fire effect on the target's effects controller; a target without one is left
 * alone.
 */
#include "combat/attack/ProjectileBurnModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void ProjectileBurnModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    // A total, not a tick: base 50 at 20 % gives 10.
    effects->ApplyEffectAsTotal(EffectType::Fire, attackInfo.BaseDamage() * damagePercentage / 100.0f, duration);
}

} // namespace quarnis

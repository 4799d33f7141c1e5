/*
 * Puts the ice effect and a slowdown of the same duration on the unit hit; a target without an
 * effects controller is left alone.
 */
#include "combat/attack/FreezeModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void FreezeModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo&) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    effects->ApplyEffectAsTotal(EffectType::Ice, 0.0f, duration);
    effects->SlowDownUnit(speedReductionPercentage, duration);
}

} // namespace quarnis

/*
 * Hands the configured slow to the EffectsController that TargetEffects finds for the contact, and
 * does nothing when there is none.
 */
#include "combat/attack/SlowDownTargetModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void SlowDownTargetModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo&) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    effects->SlowDownUnit(speedReductionPercentage, duration);
}

} // namespace quarnis

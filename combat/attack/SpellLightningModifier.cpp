/*
 * Asks the hit unit's EffectsController for a lightning effect within the radius, sized by the
 * attack's total damage; contacts without a controller are ignored.
 */
#include "combat/attack/SpellLightningModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void SpellLightningModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    effects->ApplyRangeEffect(EffectType::Lightning, attackInfo.TotalDamage(), 0.0f, radius);
}

} // namespace quarnis

/*
 * Hands the attack's total damage to the hit unit's EffectsController as a fire sum, read at the
 * hit so earlier boosts count.
 */
#include "combat/attack/SpellBurnModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void SpellBurnModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    effects->ApplyEffectAsTotal(EffectType::Fire, attackInfo.TotalDamage(), duration);
}

} // namespace quarnis

/*
 * Poisons what was hit, with the attack's total damage as the poison's total for `duration`;
 * without an effects controller nothing happens.
 */
#include "combat/attack/SpellPoisonModifier.h"

#include "combat/attack/ModifierTargets.h"
#include "combat/units/EffectsController.h"

namespace quarnis {

void SpellPoisonModifier::ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) {
    EffectsController* effects = TargetEffects(collision);
    if (effects == nullptr) return;
    effects->ApplyEffectAsTotal(EffectType::Poison, attackInfo.TotalDamage(), duration);
}

} // namespace quarnis

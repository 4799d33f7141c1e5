/*
 * Sets the spell and touch base damages from two percentage stats, and builds a lightning modifier
 * that carries a radius where a timed effect would carry a duration.
 */
#include "runs/abilities/LightningProtectorBall.h"

#include "combat/attack/SpellLightningModifier.h"

#include <memory>

namespace quarnis {

AProtectorBall::Modifiers LightningProtectorBall::HitModifiers() const {
    auto modifier = std::make_shared<SpellLightningModifier>();
    modifier->SetRadius(radius);
    return {modifier};
}

bool LightningProtectorBall::IsActive() const { return EitherAbove0(effectDamagePercentage, hitDamagePercentage); }

void LightningProtectorBall::Init() {
    AProtectorBall::Init();
    Follow(effectDamagePercentage, hitDamagePercentage, true);
}

void LightningProtectorBall::Destroy() {
    AProtectorBall::Destroy();
    Follow(effectDamagePercentage, hitDamagePercentage, false);
}

// The call does not say which stat changed, so both base damages are worked out again each time.
void LightningProtectorBall::OnStateChanged() {
    AProtectorBall::OnStateChanged();
    SpellAttackInfo.SetBaseDamage(ShareOfDamage(effectDamagePercentage));
    TouchAttackInfo.SetBaseDamage(ShareOfDamage(hitDamagePercentage));
}

} // namespace quarnis

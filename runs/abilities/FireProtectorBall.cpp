/*
 * Computes the base damages of the spell and touch attacks from two percentage stats, and builds
 * the burn modifier that a hit hands over.
 */
#include "runs/abilities/FireProtectorBall.h"

#include "combat/attack/SpellBurnModifier.h"

#include <memory>

namespace quarnis {

AProtectorBall::Modifiers FireProtectorBall::HitModifiers() const {
    auto modifier = std::make_shared<SpellBurnModifier>();
    modifier->SetDuration(duration);
    return {modifier};
}

bool FireProtectorBall::IsActive() const { return EitherAbove0(effectDamagePercentage, hitDamagePercentage); }

// The pair followed with true here is released with false in Destroy, so a stat added to one call
// has to be added to the other.
void FireProtectorBall::Init() {
    AProtectorBall::Init();
    Follow(effectDamagePercentage, hitDamagePercentage, true);
}

void FireProtectorBall::Destroy() {
    AProtectorBall::Destroy();
    Follow(effectDamagePercentage, hitDamagePercentage, false);
}

void FireProtectorBall::OnStateChanged() {
    AProtectorBall::OnStateChanged();
    SpellAttackInfo.SetBaseDamage(ShareOfDamage(effectDamagePercentage));
    TouchAttackInfo.SetBaseDamage(ShareOfDamage(hitDamagePercentage));
}

} // namespace quarnis

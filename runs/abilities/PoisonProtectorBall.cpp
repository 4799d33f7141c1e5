/*
 * Sets the spell and touch base damages from two percentage stats, and builds the poison modifier
 * with the ball's duration.
 */
#include "runs/abilities/PoisonProtectorBall.h"

#include "combat/attack/SpellPoisonModifier.h"

#include <memory>

namespace quarnis {

// Each call makes a new modifier, so setting the duration here cannot alter one handed out
// earlier.
AProtectorBall::Modifiers PoisonProtectorBall::HitModifiers() const {
    auto modifier = std::make_shared<SpellPoisonModifier>();
    modifier->SetDuration(duration);
    return {modifier};
}

bool PoisonProtectorBall::IsActive() const { return EitherAbove0(effectDamagePercentage, hitDamagePercentage); }

void PoisonProtectorBall::Init() {
    AProtectorBall::Init();
    Follow(effectDamagePercentage, hitDamagePercentage, true);
}

void PoisonProtectorBall::Destroy() {
    AProtectorBall::Destroy();
    Follow(effectDamagePercentage, hitDamagePercentage, false);
}

void PoisonProtectorBall::OnStateChanged() {
    AProtectorBall::OnStateChanged();
    SpellAttackInfo.SetBaseDamage(ShareOfDamage(effectDamagePercentage));
    TouchAttackInfo.SetBaseDamage(ShareOfDamage(hitDamagePercentage));
}

} // namespace quarnis

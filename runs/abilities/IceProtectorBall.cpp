/*
 * Builds a freeze modifier from the slow-down stat and the duration, and derives the touch damage
 * from the hit stat when the state changes.
 */
#include "runs/abilities/IceProtectorBall.h"

#include "combat/attack/FreezeModifier.h"

#include <memory>

namespace quarnis {

AProtectorBall::Modifiers IceProtectorBall::HitModifiers() const {
    auto modifier = std::make_shared<FreezeModifier>();
    // The stat is read on each call, so the next modifier carries a changed slow-down without
    // OnStateChanged having to store it.
    modifier->SetSpeedReductionPercentage(ValueOf(slowdownPercentage));
    modifier->SetDuration(duration);
    return {modifier};
}

bool IceProtectorBall::IsActive() const { return EitherAbove0(slowdownPercentage, hitDamagePercentage); }

void IceProtectorBall::Init() {
    AProtectorBall::Init();
    Follow(slowdownPercentage, hitDamagePercentage, true);
}

void IceProtectorBall::Destroy() {
    AProtectorBall::Destroy();
    Follow(slowdownPercentage, hitDamagePercentage, false);
}

// The spell attack keeps its base damage of 0: ice carries no element damage.
void IceProtectorBall::OnStateChanged() {
    AProtectorBall::OnStateChanged();
    TouchAttackInfo.SetBaseDamage(ShareOfDamage(hitDamagePercentage));
}

} // namespace quarnis

/*
 * Turns a toggle state into an animator's enabled flag, with an optional replay once the flag is
 * set.
 */
#include "view/states/ToggleAnimator.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleAnimator, "Vanto.UI.ToggleAnimator", "Vanto", AToggleableBehaviour);

void ToggleAnimator::SetState(bool state) {
    // Worked out before the base call, while _state still holds the old value: false to true
    // restarts, true to true does not.
    const bool restart = RestartAnimWhenTurnedOn && !_state && state;
    AToggleableBehaviour::SetState(state);
    if (!restart) return;
    if (engine::Animator* animator = TargetAnimator.Get()) animator->Play(StateName);
}

void ToggleAnimator::UpdateState() {
    if (engine::Animator* animator = TargetAnimator.Get()) animator->SetEnabled(_state);
}

} // namespace quarnis

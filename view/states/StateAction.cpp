/*
 * Carries out the one action that Behaviour selects, looking only at the target that action needs,
 * so the other targets may stay unset.
 */
#include "view/states/StateAction.h"

#include <stdexcept>

namespace quarnis {

void StateAction::Apply() const {
    switch (Behaviour) {
    case StateBehaviour::None: return;
    case StateBehaviour::Activate:
    case StateBehaviour::Deactivate:
        // Both cases share this call: the comparison is true for Activate and false for
        // Deactivate.
        if (engine::SceneObject* object = TargetObject.Get()) object->SetActive(Behaviour == StateBehaviour::Activate);
        return;
    case StateBehaviour::ToggleOn:
    case StateBehaviour::ToggleOff:
        if (AToggleableBehaviour* toggle = TargetToggle.Get()) toggle->SetState(Behaviour == StateBehaviour::ToggleOn);
        return;
    case StateBehaviour::AnimateState:
        if (engine::Animator* animator = TargetAnimator.Get()) animator->Play(AnimationState);
        return;
    }
    // Reached only by a number outside the enumeration, such as 6, since every named case returns.
    throw std::out_of_range("Behaviour: " + std::to_string(static_cast<int>(Behaviour)) + " is not a StateBehaviour");
}

} // namespace quarnis

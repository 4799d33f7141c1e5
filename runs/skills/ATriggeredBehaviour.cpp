/*
 * Adds an optional trigger to the stat listening of the base behaviour.
 */
#include "runs/skills/ATriggeredBehaviour.h"

namespace quarnis {

void ATriggeredBehaviour::Initialize(AbilityManager* manager, AbilityDefinition* definition) {
    // Goes first so that Manager and Definition are set before the trigger can call in.
    AAbilityBehaviour::Initialize(manager, definition);
    if (trigger)
        trigger->Triggered.AddListener(base::signals::Signal<>::Callback::Bind(this, &ATriggeredBehaviour::Triggered));
}

void ATriggeredBehaviour::Destroy() {
    AAbilityBehaviour::Destroy();
    if (trigger)
        trigger->Triggered.RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &ATriggeredBehaviour::Triggered));
}

} // namespace quarnis

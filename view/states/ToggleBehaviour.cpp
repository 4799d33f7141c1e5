/*
 * Copies the toggle state to a behaviour's enabled flag on each update; an unset target is
 * skipped.
 */
#include "view/states/ToggleBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleBehaviour, "Vanto.UI.ToggleBehaviour", "Vanto", AToggleableBehaviour);

void ToggleBehaviour::UpdateState() {
    if (engine::Behaviour* behaviour = TargetBehaviour.Get()) behaviour->SetEnabled(_state);
}

} // namespace quarnis

/*
 * Registers the star component and reads or writes its lit state straight through the toggle, so a
 * star keeps no copy of its own.
 */
#include "menus/windows/RateStarController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RateStarController, "Quarnis.RateStarController", "Quarnis", engine::ScriptBehaviour);

bool RateStarController::State() const {
    const AToggleableBehaviour* toggle = enabledStateToggle.Get();
    return toggle != nullptr && toggle->State();
}

void RateStarController::SetState(bool lit) {
    if (AToggleableBehaviour* toggle = enabledStateToggle.Get()) toggle->SetState(lit);
}

} // namespace quarnis

/*
 * Lets a value preset set off a whole state preset: it stores no value and calls the target's
 * Apply.
 */
#include "view/states/StatePresetApply.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StatePresetApply, "Vanto.UI.StatePresetApply", "Vanto", AStateValuePreset);

void StatePresetApply::ApplyTo(StatePresetBehaviour* target) {
    if (!target) return;
    target->Apply();
}

} // namespace quarnis

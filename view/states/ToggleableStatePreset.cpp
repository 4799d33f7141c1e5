#include "view/states/ToggleableStatePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleableStatePreset, "Vanto.UI.ToggleableStatePreset", "Vanto", AStateValuePreset);

void ToggleableStatePreset::ApplyTo(AToggleableBehaviour* target) {
    if (!target) return;
    target->SetState(_presetState);
}

} // namespace quarnis

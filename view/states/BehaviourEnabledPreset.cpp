/*
 * Registers the preset and copies its stored flag to the target's enabled state, skipping a null
 * target.
 */
#include "view/states/BehaviourEnabledPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BehaviourEnabledPreset, "Vanto.UI.BehaviourEnabledPreset", "Vanto", AStateValuePreset);

void BehaviourEnabledPreset::ApplyTo(engine::Behaviour* target) {
    if (!target) return;
    target->SetEnabled(_presetState);
}

} // namespace quarnis

/*
 * Keeps one list of value presets for on and one for off, and writes the list matching the stored
 * state into a single target.
 */
#include "view/states/ObjectToggleStatePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ObjectToggleStatePreset, "Vanto.UI.ObjectToggleStatePreset", "Vanto");

void ObjectToggleStatePreset::UpdateState() {
    engine::Object* target = Target.Get();
    // SetState has already stored the new state, so a later UpdateState can apply it once a target
    // is set.
    if (!target) return;
    const std::vector<std::shared_ptr<AStateValuePreset>>& presets =
        _state ? OnStateValuePresets : OffStateValuePresets;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const std::shared_ptr<AStateValuePreset> preset = presets[i];
        if (preset) preset->ApplyTo(target);
    }
}

void ObjectToggleStatePreset::SetState(bool state) {
    _state = state;
    UpdateState();
}

} // namespace quarnis

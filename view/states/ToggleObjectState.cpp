/*
 * Forwards both halves of the toggle interface to the held preset, which owns the state, so the
 * component keeps no copy.
 */
#include "view/states/ToggleObjectState.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleObjectState, "Vanto.UI.ToggleObjectState", "Vanto", engine::ScriptBehaviour);

bool ToggleObjectState::State() const { return _objectToggleStatePreset && _objectToggleStatePreset->State(); }

void ToggleObjectState::SetState(bool state) {
    // The local shared pointer keeps the preset alive until its SetState returns, even if the
    // member is replaced meanwhile.
    if (const std::shared_ptr<ObjectToggleStatePreset> preset = _objectToggleStatePreset) preset->SetState(state);
}

} // namespace quarnis

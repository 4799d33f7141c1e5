#include "view/states/ToggleState.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleState, "Vanto.UI.ToggleState", "Vanto", AToggleableBehaviour);

void ToggleState::UpdateState() {
    for (std::size_t i = 0; i < _objectToggleStatePreset.size(); ++i) {
        const std::shared_ptr<ObjectToggleStatePreset> preset = _objectToggleStatePreset[i];
        if (preset) preset->SetState(_state);
    }
}

} // namespace quarnis

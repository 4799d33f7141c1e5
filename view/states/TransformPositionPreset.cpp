#include "view/states/TransformPositionPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformPositionPreset, "Vanto.UI.TransformPositionPreset", "Vanto", AStateValuePreset);

void TransformPositionPreset::ApplyTo(engine::Transform* target) {
    if (!target) return;
    if (SetLocal) {
        target->SetLocalPosition(_presetState);
    } else {
        target->SetPosition(_presetState);
    }
}

} // namespace quarnis

#include "view/states/TransformRotationPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformRotationPreset, "Vanto.UI.TransformRotationPreset", "Vanto", AStateValuePreset);

void TransformRotationPreset::ApplyTo(engine::Transform* target) {
    if (!target) return;
    const engine::Quaternion rotation = engine::Quaternion::Euler(_presetState);
    if (SetLocal) {
        target->SetLocalRotation(rotation);
    } else {
        target->SetRotation(rotation);
    }
}

} // namespace quarnis

#include "view/states/TransformScalePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TransformScalePreset, "Vanto.UI.TransformScalePreset", "Vanto", AStateValuePreset);

void TransformScalePreset::ApplyTo(engine::Transform* target) {
    if (!target) return;
    target->SetLocalScale(_presetState);
}

} // namespace quarnis

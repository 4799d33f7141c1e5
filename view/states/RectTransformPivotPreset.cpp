/*
 * Writes the stored vector to a rect transform's pivot without clamping it; a null target leaves
 * nothing to do.
 */
#include "view/states/RectTransformPivotPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformPivotPreset, "Vanto.UI.RectTransformPivotPreset", "Vanto", AStateValuePreset);

void RectTransformPivotPreset::ApplyTo(engine::RectTransform* target) {
    if (!target) return;
    target->SetPivot(_presetState);
}

} // namespace quarnis

/*
 * Writes the stored vector to a rect transform's size delta as it is; a null target ends the call
 * before the write.
 */
#include "view/states/RectTransformSizeDeltaPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformSizeDeltaPreset, "Vanto.UI.RectTransformSizeDeltaPreset", "Vanto", AStateValuePreset);

void RectTransformSizeDeltaPreset::ApplyTo(engine::RectTransform* target) {
    if (!target) return;
    target->SetSizeDelta(_presetState);
}

} // namespace quarnis

/*
 * Writes the stored vector to a rect transform's anchored position, unchanged; with a null target
 * the call does nothing.
 */
#include "view/states/RectTransformAnchoredPositionPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformAnchoredPositionPreset, "Vanto.UI.RectTransformAnchoredPositionPreset", "Vanto",
                     AStateValuePreset);

void RectTransformAnchoredPositionPreset::ApplyTo(engine::RectTransform* target) {
    if (!target) return;
    target->SetAnchoredPosition(_presetState);
}

} // namespace quarnis

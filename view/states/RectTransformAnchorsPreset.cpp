/*
 * Writes a stored pair of anchors to a rect transform in two calls; a null target is skipped
 * before either.
 */
#include "view/states/RectTransformAnchorsPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RectTransformAnchorsPreset, "Vanto.UI.RectTransformAnchorsPreset", "Vanto", AStateValuePreset);

void RectTransformAnchorsPreset::ApplyTo(engine::RectTransform* target) {
    if (!target) return;
    target->SetAnchorMin(_presetState._Min);
    target->SetAnchorMax(_presetState._Max);
}

} // namespace quarnis

/*
 * Registers the preset and writes its stored alpha to the canvas group as it stands, without
 * clamping here.
 */
#include "view/states/CanvasGroupAlphaPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasGroupAlphaPreset, "Vanto.UI.CanvasGroupAlphaPreset", "Vanto", AStateValuePreset);

void CanvasGroupAlphaPreset::ApplyTo(engine::CanvasGroup* target) {
    if (!target) return;
    target->SetAlpha(_presetState);
}

} // namespace quarnis

/*
 * Registers the preset and passes its material pointer on even when empty; only a null graphic is
 * skipped.
 */
#include "view/states/GraphicMaterialPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GraphicMaterialPreset, "Vanto.UI.GraphicMaterialPreset", "Vanto", AStateValuePreset);

void GraphicMaterialPreset::ApplyTo(engine::Graphic* target) {
    if (!target) return;
    target->SetMaterial(_presetState);
}

} // namespace quarnis

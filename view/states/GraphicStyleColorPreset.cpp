/*
 * Registers the preset and copies the shared style's colour at each apply, so a changed style
 * needs another apply to show.
 */
#include "view/states/GraphicStyleColorPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GraphicStyleColorPreset, "Vanto.UI.GraphicStyleColorPreset", "Vanto", AStateValuePreset);

void GraphicStyleColorPreset::ApplyTo(engine::Graphic* target) {
    if (!target) return;
    if (_presetState) target->SetColor(_presetState->Color);
}

} // namespace quarnis

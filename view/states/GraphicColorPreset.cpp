/*
 * Registers the preset and writes its stored colour, alpha included, to the graphic unless that is
 * null.
 */
#include "view/states/GraphicColorPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GraphicColorPreset, "Vanto.UI.GraphicColorPreset", "Vanto", AStateValuePreset);

void GraphicColorPreset::ApplyTo(engine::Graphic* target) {
    if (!target) return;
    target->SetColor(_presetState);
}

} // namespace quarnis

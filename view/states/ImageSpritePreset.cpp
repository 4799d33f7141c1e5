/*
 * Registers the preset and passes its sprite pointer on even when empty; only a null image is
 * skipped.
 */
#include "view/states/ImageSpritePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ImageSpritePreset, "Vanto.UI.ImageSpritePreset", "Vanto", AStateValuePreset);

void ImageSpritePreset::ApplyTo(engine::Image* target) {
    if (!target) return;
    target->SetSprite(_presetState);
}

} // namespace quarnis

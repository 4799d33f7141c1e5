/*
 * Picks the style assets for the current state and passes the sprite and colour inside them on to
 * the shared image look code.
 */
#include "view/states/ToggleImageStyle.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/states/GraphicToggleLook.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleImageStyle, "Vanto.UI.ToggleImageStyle", "Vanto", AToggleableBehaviour);

void ToggleImageStyle::UpdateState() {
    engine::Image* image = GraphicToggleLook::Find(_image, *this);
    if (!image) return;
    // Null when swapping is off or when this state's style is unset: with OnSprite set and
    // OffSprite empty, only the on state passes a sprite.
    const SpriteStylePreset* sprite = ChangeSprite ? (_state ? OnSprite : OffSprite).get() : nullptr;
    const ColorStylePreset* color = ChangeColor ? (_state ? OnColor : OffColor).get() : nullptr;
    GraphicToggleLook::Apply(*image, _state ? VisibleOnState : VisibleOffState, sprite ? &sprite->Sprite : nullptr,
                             color ? &color->Color : nullptr);
}

} // namespace quarnis

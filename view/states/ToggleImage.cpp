/*
 * Chooses the on or off settings by the current state and hands them to GraphicToggleLook, which
 * does the work on the image.
 */
#include "view/states/ToggleImage.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/states/GraphicToggleLook.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ToggleImage, "Vanto.UI.ToggleImage", "Vanto", AToggleableBehaviour);

void ToggleImage::UpdateState() {
    engine::Image* image = GraphicToggleLook::Find(_image, *this);
    if (!image) return;
    // A null pointer stands for a property that is not to change, whereas the address of an empty
    // sprite is still a request to set it.
    GraphicToggleLook::Apply(*image, _state ? VisibleOnState : VisibleOffState,
                             ChangeSprite ? &(_state ? OnSprite : OffSprite) : nullptr,
                             ChangeColor ? &(_state ? OnStateColor : OffStateColor) : nullptr);
}

} // namespace quarnis

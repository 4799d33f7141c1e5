/*
 * Applies one toggle state to a graphic, with the image form adding a sprite before it defers to
 * the graphic form.
 */
#include "view/states/GraphicToggleLook.h"

namespace quarnis::GraphicToggleLook {

bool Apply(engine::Graphic& graphic, bool visible, const engine::Color* color) {
    graphic.SetEnabled(visible);
    if (!visible) return false;
    if (color) graphic.SetColor(*color);
    return true;
}

void Apply(engine::Image& image, bool visible, const std::shared_ptr<engine::Sprite>* sprite,
           const engine::Color* color) {
    // Set before enabling, so the image is not switched on with its old sprite.
    if (visible && sprite) image.SetSprite(*sprite);
    Apply(static_cast<engine::Graphic&>(image), visible, color);
}

} // namespace quarnis::GraphicToggleLook

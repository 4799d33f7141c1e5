/*
 * Changes an image's transparency by reading its colour, replacing the alpha and writing the whole
 * colour back.
 */
#include "menus/canvasmesh/ImageExtensionMethods.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::ImageExtensionMethods {

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::ImageExtensionMethods

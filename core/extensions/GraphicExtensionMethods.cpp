/*
 * Runs the graphic's current colour through WithA and sets the result, so a null graphic is
 * refused before it is read.
 */
#include "core/extensions/GraphicExtensionMethods.h"

#include "core/extensions/ColorExtensionMethods.h"

#include "engine/ui/Graphic.h"

#include <stdexcept>

namespace quarnis {

void GraphicExtensionMethods::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) throw std::invalid_argument("SetAlpha needs a graphic");
    graphic->SetColor(ColorExtensionMethods::WithA(graphic->GetColor(), alpha));
}

} // namespace quarnis

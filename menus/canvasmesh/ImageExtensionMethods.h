#pragma once
// Small helpers on images.

#include "engine/ui/Image.h"

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::ImageExtensionMethods {

// The image's colour with its red, green and blue kept and the given alpha.
void SetAlpha(engine::Image& image, float alpha);

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering::ImageExtensionMethods

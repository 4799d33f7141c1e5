#pragma once
// A blurred picture of what the main camera sees, as a sprite: for backdrops behind windows.

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis::Lumetra {

struct ScreenshotHelper {
    // widthSize pixels wide, as tall as the screen's proportions ask; blurred by LinearBlur, one pixel
    // per unit, pivot at the centre. Without a main camera the picture is black. A size the render
    // texture refuses, or a negative radius, is std::invalid_argument, and nothing is left behind.
    static std::shared_ptr<engine::Sprite> TakeScreenshot(int widthSize, int blurRadius, int blurIterations);
};

} // namespace quarnis::Lumetra

/*
 * Converts reference-layout sizes into density-scaled ones from the current screen's pixels and
 * dpi, and passes on the canvas scale that CanvasScalerCustom holds.
 */
#include "visuals/core/ScreenSizeHelper.h"

#include "visuals/core/CanvasScalerCustom.h"

#include "engine/core/Screen.h"

namespace quarnis {

engine::Vector3 ScreenSizeHelper::GetCanvasScale() {
    return CanvasScalerCustom::CanvasScale().value_or(engine::Vector3::One());
}

float ScreenSizeHelper::GetDpi() { return engine::Screen::Dpi(); }

float ScreenSizeHelper::GetDPIWitdth(float width, float screenWidhtReference) {
    // At 320 dpi a screen 1080 pixels wide counts as 540, so width 100 against a reference of 200
    // gives 270.
    return width / screenWidhtReference * (static_cast<float>(engine::Screen::Width()) / (GetDpi() / 160.0f));
}

float ScreenSizeHelper::GetDPIHeight(float height, float screenHeightReference) {
    return height / screenHeightReference * (static_cast<float>(engine::Screen::Height()) / (GetDpi() / 160.0f));
}

double ScreenSizeHelper::GetDevicePixelRatio() {
    const float dpi = GetDpi();
    // Tested from the highest band down: 480 fails the first two tests and gives 2.0.
    if (dpi > 640.0f) return 4.0;
    if (dpi > 480.0f) return 3.0;
    if (dpi > 320.0f) return 2.0;
    if (dpi > 240.0f) return 1.5;
    if (dpi > 160.0f) return 1.0;
    if (dpi > 120.0f) return 0.75;
    return 1.0;
}

} // namespace quarnis

#pragma once
// The canvas scale the scaler worked out, and sizes by the screen's density.

#include "engine/math/Vector3.h"

namespace quarnis {

struct ScreenSizeHelper {
    // The scale of the last refresh of a canvas scaler; (1, 1, 1) before any.
    static engine::Vector3 GetCanvasScale();
    static float GetDpi();
    // width / screenWidhtReference × (screen width / (dpi / 160)).
    static float GetDPIWitdth(float width, float screenWidhtReference);
    static float GetDPIHeight(float height, float screenHeightReference);
    // By the density bands of 120, 160, 240, 320, 480 and 640 dpi (each band's upper end included);
    // 1.0 at 120 dpi or less.
    static double GetDevicePixelRatio();
};

} // namespace quarnis

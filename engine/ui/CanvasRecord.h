#pragma once
// A root canvas as the render record holds it (engine/render/FrameRecord.h), with its graphics.

#include "engine/core/ObjectId.h"
#include "engine/math/Rect.h"
#include "engine/ui/RenderMode.h"

#include <cstdint>

namespace engine {

struct CanvasRecord {
    ObjectId canvas;
    // The camera it is drawn with; none for a canvas drawn over everything.
    ObjectId camera;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    // The pixels it covers.
    Rect pixelRect;
    std::uint32_t firstGraphic = 0;
    std::uint32_t graphicCount = 0;
};

} // namespace engine

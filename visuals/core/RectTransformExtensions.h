#pragma once
// Anchor and pivot presets of the effects framework (not the game framework's helpers of the same
// name, whose anchor preset keeps the rectangle's size).

#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"

namespace engine {
class RectTransform;
}

namespace quarnis::Lumetra {

struct RectTransformExtensions {
    // Sets the anchored position to the offsets, then both corner offsets to zero (which also clears
    // the size and that position), then the preset's anchors. Nothing for an empty rectangle.
    static void SetAnchor(engine::RectTransform* rect, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
    // Another value changes nothing. Nothing for an empty rectangle.
    static void SetPivot(engine::RectTransform* rect, PivotPresets preset);
};

} // namespace quarnis::Lumetra

#pragma once
// Anchor and pivot presets for rect transforms, and a rect transform's rectangle and points in it taken
// to screen and world space.
//
// The "screen space" rectangles and points here have their origin at the top left of the screen with y
// growing downward, and read the world position as pixels (a canvas laid out in screen pixels);
// GetScreenRect instead gives the engine's screen rectangle (origin bottom left) through a camera.
// A null rect transform is std::invalid_argument.

#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace quarnis {

struct RectTransformExtensions {
    // Sets the anchored position to the offsets, then the anchors of the preset (BottomStretch, and a
    // value outside the presets, change only the anchored position).
    static void SetAnchor(engine::RectTransform* rect, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
    // A value outside the presets leaves the pivot as it is.
    static void SetPivot(engine::RectTransform* rect, PivotPresets preset);
    static void ResetOffset(engine::RectTransform* rect);

    static engine::Rect ToScreenSpaceRect(const engine::RectTransform* rect);
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform* rect) {
        return ToScreenSpaceRect(rect);
    }
    // A point measured in local units from the rectangle's top-left corner, x right and y down.
    static engine::Vector2 PointLocalToScreenSpace(const engine::RectTransform* rect, engine::Vector2 point);
    // The local point (point.x - w * pivot.x, point.y - (1 - pivot.y) * h, point.z) in world space.
    static engine::Vector3 PointLocalToWorldSpace(const engine::RectTransform* rect, engine::Vector3 point);
    // As PointLocalToWorldSpace with x and y as fractions of the width and height.
    static engine::Vector3 PointRelativeLocalToWorldSpace(const engine::RectTransform* rect, engine::Vector3 point);

    // The local rectangle's corners through a camera: the world camera of the nearest active canvas
    // among the transform and its ancestors, else the main camera, else any camera. Without any camera
    // it throws std::logic_error.
    static engine::Rect GetScreenRect(const engine::RectTransform* rect);
};

} // namespace quarnis

#pragma once
// Pivot placements by name, for RectTransformExtensions::SetPivot.

#include <cstdint>

namespace quarnis {

enum class PivotPresets : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

} // namespace quarnis

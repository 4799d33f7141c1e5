/*
 * Nine anchors numbered row by row from the top left, three to a row: MiddleRight is 1 * 3 + 2 =
 * 5.
 */
#pragma once

#include "base/runtime/EnumReflection.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
PLATFORM_REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                      LowerCenter, LowerRight);

} // namespace engine

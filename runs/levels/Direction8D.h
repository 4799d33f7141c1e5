#pragma once
// The eight directions around a tile and its centre, and their grid offsets (x to the right, y up).

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2Int.h"

namespace quarnis {

enum class Direction8D {
    Center = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomRight = 4,
    Top = 5,
    Bottom = 6,
    Left = 7,
    Right = 8
};
PLATFORM_REFLECT_ENUM(Direction8D, Center, TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right);

struct Direction8DTools {
    // std::out_of_range naming "direction8D" for a value outside the enumeration.
    static engine::Vector2Int Get2DLocalPosition(Direction8D direction8D);
    // std::out_of_range naming "position" for an offset outside -1 ... 1 in x or y.
    static Direction8D Get8DDirection(engine::Vector2Int position);
};

} // namespace quarnis

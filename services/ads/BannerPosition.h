#pragma once
// Where a banner advert sits on the screen.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class BannerPosition {
    None = 0,
    All = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
    Center = 8
};
PLATFORM_REFLECT_ENUM(BannerPosition, None, All, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);

} // namespace quarnis

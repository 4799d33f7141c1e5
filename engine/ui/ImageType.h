#pragma once
// How an image lays its sprite into its rectangle, and how a filled image is cut.

#include "base/runtime/EnumReflection.h"

namespace engine {

// Simple: stretched over the rect; Sliced: the sprite's border kept, the centre stretched; Tiled: the
// centre repeated; Filled: only a part drawn, by fill method, origin and amount.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
PLATFORM_REFLECT_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

// The fill origin counts the rect's sides or corners: horizontal 0 left, 1 right; vertical 0 bottom,
// 1 top; radial 90 the corners 0 bottom left, 1 top left, 2 top right, 3 bottom right; radial 180 the
// sides 0 bottom, 1 left, 2 top, 3 right; radial 360 the sides 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
PLATFORM_REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

} // namespace engine

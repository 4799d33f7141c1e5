#pragma once
// How a texture is sampled: what lies beyond its edges, and how texels are filtered.

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
PLATFORM_REFLECT_ENUM(TextureWrapMode, Repeat, Clamp, Mirror, MirrorOnce);

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
PLATFORM_REFLECT_ENUM(FilterMode, Point, Bilinear, Trilinear);

} // namespace engine

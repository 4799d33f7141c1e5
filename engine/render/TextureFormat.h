#pragma once
// Pixel formats of 2D textures and of render textures, numbered as the game's data stores them
// (the 32-bit RGBA format is 4). Pixels keep the precision of their format (PixelFormat.h).

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    R16 = 9,
    RGBA4444 = 13,
    BGRA32 = 14,
    RHalf = 15,
    RGHalf = 16,
    RGBAHalf = 17,
    RFloat = 18,
    RGFloat = 19,
    RGBAFloat = 20,
    RG16 = 62,
    R8 = 63,
};
PLATFORM_REFLECT_ENUM(TextureFormat, Alpha8, ARGB4444, RGB24, RGBA32, ARGB32, RGB565, R16, RGBA4444, BGRA32, RHalf,
                      RGHalf, RGBAHalf, RFloat, RGFloat, RGBAFloat, RG16, R8);

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGB64 = 10,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};
PLATFORM_REFLECT_ENUM(RenderTextureFormat, ARGB32, Depth, ARGBHalf, RGB565, ARGB4444, ARGB1555, Default, ARGB2101010,
                      DefaultHDR, ARGB64, ARGBFloat, RGFloat, RGHalf, RFloat, RHalf, R8);

} // namespace engine

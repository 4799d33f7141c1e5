#pragma once
// Nearest texels of pixels the painter keeps (top row first, ARGB words) at UV coordinates (v up), for
// the programs that read a texture where the draw does not: repeating, or clear outside 0..1.

#include "engine/math/Color.h"

#include <cstdint>
#include <span>

namespace engine::desktop {

struct TexelSampler {
    std::span<const std::uint32_t> pixels;
    int width = 0;
    int height = 0;

    // False when the pixels do not match the size.
    bool Valid() const;
    Color Repeat(float u, float v) const;
    // Clear (0, 0, 0, 0) outside 0..1.
    Color Clamped(float u, float v) const;
    static Color Decode(std::uint32_t word);
};

} // namespace engine::desktop

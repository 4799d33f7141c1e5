#pragma once
// The light sweep of the "MaskShiny" program with its "SHINY" keyword, on the CPU. A texel's place in
// its sprite (its atlas UV mapped through "_TexcoordAtlas", x y offset and z w size) is moved by
// "_Distortion" along both axes and scaled by "_LightSize" (0.25: one light texture over the sprite)
// to sample "_MainTex2", which repeats. The light, coloured by "_ColorShiny" × "_Intensity", is added
// where the texel is opaque; "_OnlyLight" 1 draws the light alone, at the texel's alpha times the
// light's. The band of the light texture's middle crosses the sprite from just past its bottom left
// corner (distortion 1.18) to its top right corner (distortion 0).

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <span>

namespace engine::desktop {

struct ShinySweep {
    float distortion = 0.0f;
    float lightSize = 0.25f;
    float intensity = 1.0f;
    float onlyLight = 0.0f;
    Color colorShiny = Color::White();
    Vector4 atlas{0.0f, 0.0f, 1.0f, 1.0f};

    // The texel `c` (already tinted and operated) at atlas UV (u, v), lit by the light texture's
    // pixels (top row first, ARGB words).
    Color Light(Color c, float u, float v, std::span<const std::uint32_t> light, int lightWidth, int lightHeight) const;

    friend bool operator==(const ShinySweep&, const ShinySweep&) = default;
};

} // namespace engine::desktop

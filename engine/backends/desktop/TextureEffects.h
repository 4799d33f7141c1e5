#pragma once
// What the texture programs (MaterialProgram.h) do to each texel of a drawn texture, on the CPU: where
// the texel is read from (moved and scaled, or turned and clipped) and how its colour and alpha are
// changed by a second texture (a mask, a fire sheet, a paint reveal's blend map).

#include "engine/backends/desktop/TexelSampler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine::desktop {

struct TextureEffects {
    enum class Read { Plain, Moved, Turned };
    enum class Second { None, Mask, Fire, Reveal };

    Read read = Read::Plain;
    // Moved: the texel at uv × scale + offset, repeating.
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    // Turned: radians about the middle, clear outside the texture and below clipY.
    float rotation = 0.0f;
    float clipY = 0.0f;
    float brightness = 1.0f;
    Second second = Second::None;
    // Mask: moved by this; Fire: repeated scale times and moved down by offset.y.
    Vector2 secondOffset{0.0f, 0.0f};
    Vector2 secondScale{1.0f, 1.0f};
    // Fire: alpha × (1 − transparency).
    float transparency = 0.0f;
    // Reveal.
    float revealParam = 1.0f;
    float revealRadius = 0.067f;

    bool Any() const { return read != Read::Plain || second != Second::None || brightness != 1.0f; }
    // The texel to draw at (u, v); `own` is the texture's own texel there.
    Color Texel(const TexelSampler& source, float u, float v, Color own) const;
    // The texel after the second texture had its say.
    Color WithSecond(Color c, const TexelSampler& second, float u, float v) const;

    friend bool operator==(const TextureEffects&, const TextureEffects&) = default;
};

} // namespace engine::desktop

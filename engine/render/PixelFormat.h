#pragma once
// The precision a texture format keeps: per channel (red, green, blue, alpha) a number of bits of a
// 0..1 value (rounded to the nearest step), half or full float precision, or no channel at all, which
// then reads as a fixed value (0 for a colour channel, 1 for alpha; 1 for the colour of Alpha8).

#include "engine/math/Color.h"
#include "engine/render/TextureFormat.h"

#include <array>
#include <cstdint>

namespace engine {

struct PixelFormat {
    static constexpr std::uint8_t kDropped = 0;
    static constexpr std::uint8_t kHalf = 100;
    static constexpr std::uint8_t kFloat = 101;

    // Per channel: kDropped, 1..16 bits, kHalf or kFloat.
    std::array<std::uint8_t, 4> channels{kFloat, kFloat, kFloat, kFloat};
    // What a dropped channel reads as.
    Color dropped{0.0f, 0.0f, 0.0f, 1.0f};

    // Throws std::invalid_argument for a value that is not a listed format.
    static PixelFormat Of(TextureFormat format);
    static PixelFormat Of(RenderTextureFormat format);

    // The colour as a pixel of this format holds it.
    Color Quantise(Color color) const;
    // One channel's value as a channel of that kind (kHalf, kFloat or a number of bits) holds it.
    static float Quantise(float value, std::uint8_t channel);
};

} // namespace engine

/*
 * Maps each texture format to a storage rule per channel, and applies those rules to colours. Of
 * picks the rules; the colour Quantise then walks the four channels, filling in dropped ones and
 * passing the others to the single-channel Quantise, which rounds to half precision or to even
 * steps between 0 and 1. The result is still held as floats.
 */
#include "engine/render/PixelFormat.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::uint8_t H = PixelFormat::kHalf;
constexpr std::uint8_t F = PixelFormat::kFloat;
constexpr std::uint8_t D = PixelFormat::kDropped;

PixelFormat Make(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, Color dropped = {0, 0, 0, 1}) {
    PixelFormat f;
    f.channels = {r, g, b, a};
    f.dropped = dropped;
    return f;
}

// Round to the nearest half-precision value (ties to even); beyond the half range it is infinite.
float ToHalf(float value) {
    // Infinities and NaN are kept as they are; NaN would fail both comparisons below and reach the
    // bit rounding.
    if (!std::isfinite(value)) return value;
    const float magnitude = std::fabs(value);
    // Halfway between 65504, the largest finite half, and 65536; the tie goes up, to infinity.
    if (magnitude >= 65520.0f) return std::copysign(INFINITY, value);
    if (magnitude < 6.103515625e-05f) {
        // Below the smallest normal half the steps are 2^-24 apart.
        return std::nearbyint(value * 16777216.0f) / 16777216.0f;
    }
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    // A half keeps 10 of the float's 23 fraction bits, so 13 are dropped. Adding 0x0FFF carries
    // only when the dropped part is above 0x1000, its midpoint; the extra 1 for an odd last kept
    // bit makes an exact tie carry too, ending on even.
    const std::uint32_t rounding = 0x0FFFu + ((bits >> 13) & 1u);
    // A carry out of the fraction raises the exponent, which is the right next value.
    bits = (bits + rounding) & ~0x1FFFu;
    return std::bit_cast<float>(bits);
}

} // namespace

PixelFormat PixelFormat::Of(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8: return Make(D, D, D, 8, {1, 1, 1, 1});
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444: return Make(4, 4, 4, 4);
    case TextureFormat::RGB24: return Make(8, 8, 8, D);
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32: return Make(8, 8, 8, 8);
    case TextureFormat::RGB565: return Make(5, 6, 5, D);
    case TextureFormat::R16: return Make(16, D, D, D);
    case TextureFormat::RHalf: return Make(H, D, D, D);
    case TextureFormat::RGHalf: return Make(H, H, D, D);
    case TextureFormat::RGBAHalf: return Make(H, H, H, H);
    case TextureFormat::RFloat: return Make(F, D, D, D);
    case TextureFormat::RGFloat: return Make(F, F, D, D);
    case TextureFormat::RGBAFloat: return Make(F, F, F, F);
    case TextureFormat::RG16: return Make(8, 8, D, D);
    case TextureFormat::R8: return Make(8, D, D, D);
    }
    // Reached by a number cast to the enum that no case lists.
    throw std::invalid_argument("Unknown texture format " + std::to_string(static_cast<int>(format)));
}

PixelFormat PixelFormat::Of(RenderTextureFormat format) {
    switch (format) {
    case RenderTextureFormat::ARGB32:
    case RenderTextureFormat::Default: return Make(8, 8, 8, 8);
    // With no channel kept, any colour written reads back as 0, 0, 0, 1.
    case RenderTextureFormat::Depth: return Make(D, D, D, D);
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR: return Make(H, H, H, H);
    case RenderTextureFormat::RGB565: return Make(5, 6, 5, D);
    case RenderTextureFormat::ARGB4444: return Make(4, 4, 4, 4);
    case RenderTextureFormat::ARGB1555: return Make(5, 5, 5, 1);
    case RenderTextureFormat::ARGB2101010: return Make(10, 10, 10, 2);
    case RenderTextureFormat::ARGB64: return Make(16, 16, 16, 16);
    case RenderTextureFormat::ARGBFloat: return Make(F, F, F, F);
    case RenderTextureFormat::RGFloat: return Make(F, F, D, D);
    case RenderTextureFormat::RGHalf: return Make(H, H, D, D);
    case RenderTextureFormat::RFloat: return Make(F, D, D, D);
    case RenderTextureFormat::RHalf: return Make(H, D, D, D);
    case RenderTextureFormat::R8: return Make(8, D, D, D);
    }
    throw std::invalid_argument("Unknown render texture format " + std::to_string(static_cast<int>(format)));
}

// The two float kinds must be sorted out first, as their codes are not bit counts to shift by.
// kDropped must not come here: its 0 bits would make the division below 0 / 0.
float PixelFormat::Quantise(float value, std::uint8_t channel) {
    if (channel == kFloat) return value;
    if (channel == kHalf) return ToHalf(value);
    // Not a number stores as 0, as a fixed-point channel cannot hold it.
    const float clamped = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
    // 5 bits give 31 steps: 0.5 becomes 15.5, rounds to the even 16 and is stored as 16/31, about
    // 0.516. Both 0 and 1 stay exact.
    const float steps = static_cast<float>((1u << channel) - 1u);
    return std::nearbyint(clamped * steps) / steps;
}

Color PixelFormat::Quantise(Color color) const {
    const float in[4] = {color.r, color.g, color.b, color.a};
    const float missing[4] = {dropped.r, dropped.g, dropped.b, dropped.a};
    float out[4];
    for (int i = 0; i < 4; ++i) out[i] = channels[i] == kDropped ? missing[i] : Quantise(in[i], channels[i]);
    return {out[0], out[1], out[2], out[3]};
}

} // namespace engine

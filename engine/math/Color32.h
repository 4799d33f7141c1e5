#pragma once
// A colour of four bytes (vertex colours, pixels).

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1, then rounded to the nearest of 256 steps.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t), Channel(x.a, y.a, t)};
    }

private:
    static std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
    static std::uint8_t Channel(std::uint8_t x, std::uint8_t y, float t) {
        // Truncated like the engine, kept within a byte when t runs past 0..1.
        const float v = static_cast<float>(x) + static_cast<float>(y - x) * t;
        return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    }
};

} // namespace engine

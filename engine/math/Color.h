/*
 * Arithmetic works on the four channels alike, alpha included, and nothing here clamps a channel,
 * so sums and products may leave 0..1. Equality and hashing both go through the conversion to
 * Vector4, which keeps the two defined on the same values. Lerp limits only its parameter and
 * leaves the blending to LerpUnclamped.
 */
#pragma once
// A colour of four floats, normally 0..1. Equality is approximate, as for Vector4.

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Alpha defaults to opaque here, while the default constructor leaves it 0: Color(0, 0, 0)
    // equals Black(), but Color() equals Clear().
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The weights add up to 1, so a grey keeps its own value: r, g and b of 0.5 give 0.5. Alpha
    // takes no part.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The largest of r, g and b, without alpha; it exceeds 1 when a channel does.
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    friend bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: a channel going from 0.5 to 1 at t = 2 becomes 1.5.
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
};

} // namespace engine

template <>
struct std::hash<engine::Color> {
    std::size_t operator()(const engine::Color& c) const noexcept {
        return std::hash<engine::Vector4>{}(static_cast<engine::Vector4>(c));
    }
};

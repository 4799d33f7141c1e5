/*
 * Does whole-number 2D arithmetic, with results staying in int except for lengths and distances,
 * which are floats. Values pass to Vector2 implicitly, but the way back goes through FloorToInt,
 * CeilToInt or RoundToInt, so the rounding is visible at the call.
 */
#pragma once
// A 2D vector of ints (grid cells, pixel sizes). Equality is exact.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorHash.h"

#include <cmath>
#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Widens to floats, as the engine converts implicitly.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Computed in int, so the sum of squares must fit: a component of 46341 already exceeds the
    // range with 32-bit ints. Magnitude and Distance share this limit.
    int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // The factor is an int, so a fractional float is truncated before the multiplication; scaling
    // by a fraction goes through Vector2.
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division truncates towards zero, so -3 / 2 gives -1, not -2. d must not be zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Works on each component in place, with both bounds included: (9, -1) limited to 0..5 becomes
    // (5, 0). The upper bound is applied last and wins if min exceeds max.
    void Clamp(Vector2Int min, Vector2Int max) { *this = Min(Max(*this, min), max); }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

} // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    // The ints go in as they are, without the FloatHash step that the float vectors use.
    std::size_t operator()(const engine::Vector2Int& v) const noexcept { return engine::detail::CombineHash(v.x, v.y); }
};

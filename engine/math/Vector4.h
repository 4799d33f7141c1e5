/*
 * Treats four floats as one value whose length-based operations all rest on Dot: SqrMagnitude
 * feeds the length, normalising, equality, distance and MoveTowards. The w component counts in
 * each of these like the other three. Narrower vectors widen implicitly with zeros filled in,
 * while narrowing has to be written out because it drops components. Compound operators assign the
 * result of the matching binary one.
 */
#pragma once
// A 4D vector of floats (shader parameters, homogeneous points). Equality is approximate.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorHash.h"

#include <cmath>
#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // w becomes 0, which in homogeneous terms is a direction that translation does not move; a
    // point needs w set to 1 by the caller.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // There is no range check: every index other than 0, 1 or 2 selects w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        const float m = Magnitude();
        // The threshold avoids dividing by zero or by a tiny length. (3, 4, 0, 0) has length 5 and
        // gives (0.6, 0.8, 0, 0); a vector of length 1e-5 or less, or with a NaN part, gives zero.
        return m > kEpsilon ? *this / m : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // The limit is kEpsilon squared, which saves the root. A gap of 5e-6 in one component squares
    // to 2.5e-11 and counts as equal; a gap of 2e-5 squares to 4e-10 and does not. A NaN part
    // makes the result false.
    friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: from 1 to 3 with t = 2, a component becomes 1 + 2 * 2 = 5.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 to = target - current;
        const float sqr = to.SqrMagnitude();
        // Returning the target itself ends the motion exactly, without rounding or overshoot, and
        // the zero test keeps the division below from dividing by 0. A negative delta must not
        // pass the squared comparison, since squaring loses its sign.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        // From zero towards (3, 4, 0, 0) with a delta of 1, the length is 5 and the result (0.6,
        // 0.8, 0, 0). A delta of -1 steps away from the target, to (-0.6, -0.8, 0, 0).
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

} // namespace engine

template <>
struct std::hash<engine::Vector4> {
    std::size_t operator()(const engine::Vector4& v) const noexcept {
        using namespace engine::detail;
        return CombineHash(FloatHash(v.x), FloatHash(v.y), FloatHash(v.z), FloatHash(v.w));
    }
};

/*
 * Supplies 2D float arithmetic as a small value type: operators and static helpers take copies and
 * return new vectors, and the compound operators assign the result of the plain ones. Lengths come
 * from SqrMagnitude, and comparisons use the squared form where a root isn't needed. Helpers that
 * divide by a length first handle the case where it is zero or tiny.
 */
#pragma once
// A 2D vector of floats. Equality is approximate: the squared distance below 1e-10.

#include "engine/math/Mathf.h"
#include "engine/math/VectorHash.h"

#include <cmath>
#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The length up to which Normalized treats a vector as having no direction.
    static constexpr float kEpsilon = 1e-5f;
    // The floor for the product of two lengths in Angle. It lies far below kEpsilon, so two
    // vectors of length 1e-6, which Normalized turns into zero, still have an angle between them.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Index 0 is x and every other value gives y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector too short to have a direction gives zero, so callers can test for that. A NaN
    // length fails the comparison and gives zero too.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? Vector2{x / m, y / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Divides component by component, so each component of b must be non-zero for a finite result.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // A tolerance isn't transitive: x values 0, 0.000008 and 0.000016 are equal to their
    // neighbours, but the first and last differ. A NaN component makes the vectors unequal.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0..1 carries on along the line past a or b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sqr = to.SqrMagnitude();
        // Returns the target itself when it is within reach, so repeated steps arrive exactly. The
        // sign test is needed because squaring would hide a negative step, which moves away from
        // the target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        // From (0, 0) towards (3, 4) with a step of 2, this gives (1.2, 1.6).
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // Being above a square means sqr is positive, so the division is defined; shorter vectors
        // come back unchanged without a root.
        if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
        return v;
    }
    // A quarter turn counter-clockwise: Right becomes Up.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must be of unit length. (1, -1) reflected on Up has dot product -1 and becomes
    // (1, 1).
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can take the cosine slightly outside -1..1, where acos returns NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: from Right to Up it is 1, giving 90, and the
        // reverse gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
};

} // namespace engine

// Stands at global scope because std::hash can't be specialised from inside namespace engine.
template <>
struct std::hash<engine::Vector2> {
    std::size_t operator()(const engine::Vector2& v) const noexcept {
        return engine::detail::CombineHash(engine::detail::FloatHash(v.x), engine::detail::FloatHash(v.y));
    }
};

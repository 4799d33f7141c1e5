/*
 * Supplies the 3D float arithmetic that the quaternion and matrix code builds on. The type is a
 * plain value: operators and static helpers return new vectors, while Normalize, Set and the
 * compound operators change the object in place. Normalized, Project and Angle return zero for
 * input too short to define a direction. SmoothDamp is the one operation that carries state
 * between calls, in a velocity owned by the caller.
 */
#pragma once
// A 3D vector of floats in the engine's left-handed frame (x right, y up, z forward).
// Equality is approximate: the squared distance below 1e-10.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorHash.h"

#include <cmath>
#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Lengths up to this normalise to zero; Quaternion::AngleAxis also uses it to refuse an axis
    // that is too short.
    static constexpr float kEpsilon = 1e-5f;
    // Applies to the product of two lengths, hence much smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A 2D vector widens with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Explicit because it drops z; the widening from Vector2 loses nothing and is implicit.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0 is x, 1 is y and every other value gives z, without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The zero result doubles as a signal: Quaternion::LookRotation and FromToRotation test for it
    // to detect input without a direction.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? Vector3{x / m, y / m, z / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // True for points less than about 0.00001 apart, so a chain of equal neighbours can still end
    // in two unequal vectors. A NaN component compares unequal.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign. Cross(Up, Forward) is Right, the order that
    // Quaternion::LookRotation depends on. Parallel or zero inputs give the zero vector.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Holds t within 0..1, so the result stays between a and b; LerpUnclamped extrapolates beyond
    // them.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 to = target - current;
        const float sqr = to.SqrMagnitude();
        // The zero test protects the division below, and the reach test ends on the exact target
        // instead of overshooting. A negative step skips the reach test and moves away from the
        // target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + to / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Shortens without changing direction: (3, 4, 0) limited to 2 becomes (1.2, 1.6, 0).
    // SmoothDamp uses it to cap speed, and an infinite limit leaves finite vectors as they are.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
        return v;
    }
    // Dividing by the squared length means onNormal needn't be a unit vector. Projecting (3, 4, 0)
    // on (2, 0, 0) gives 6 / 4 = 1.5 times the normal, or (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sqr = Dot(onNormal, onNormal);
        if (sqr < Mathf::Epsilon) return Zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // Removes the part along the normal. A zero normal projects to zero, so v comes back
    // unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unlike Project, this needs a unit normal, as it doesn't divide by the length.
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product of both squared lengths gives the product of the lengths, so
        // neither input has to be normalised.
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // The clamp keeps a cosine such as 1.0000001 from turning into NaN in acos.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle whose sign follows the side of the axis the rotation from -> to turns about.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From Forward to Right the cross product is Up, so the angle is 90 about Up and -90 about
        // Down.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // The frame time is passed in, as for Mathf::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
};

} // namespace engine

// Declared outside namespace engine, since a std template can't be specialised from within it.
template <>
struct std::hash<engine::Vector3> {
    std::size_t operator()(const engine::Vector3& v) const noexcept {
        using namespace engine::detail;
        return CombineHash(FloatHash(v.x), FloatHash(v.y), FloatHash(v.z));
    }
};

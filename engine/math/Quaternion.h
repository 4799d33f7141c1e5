#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then y.

#include "engine/math/Vector3.h"
#include "engine/math/VectorHash.h"

#include <cstddef>
#include <typeindex> // declares std::hash without the rest of <functional>

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Degrees; z is applied first, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // A length below the float epsilon gives the identity.
    static Quaternion Normalize(Quaternion q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // The rotation whose matrix has these columns (orthonormal).
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    // a * b rotates by b first, then by a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    friend Vector3 operator*(Quaternion q, Vector3 v);
    // Dot product close to 1; as in the engine, q and -q compare unequal though they rotate alike.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
};

} // namespace engine

template <>
struct std::hash<engine::Quaternion> {
    std::size_t operator()(const engine::Quaternion& q) const noexcept {
        using namespace engine::detail;
        return CombineHash(FloatHash(q.x), FloatHash(q.y), FloatHash(q.z), FloatHash(q.w));
    }
};

/*
 * Builds, blends and measures rotations held as quaternions, with angles in degrees at the
 * interface and radians inside. The constructors feed one another: LookRotation builds three axes
 * for FromBasis, or falls back to FromToRotation, which ends in AngleAxis. Slerp, Lerp and
 * RotateTowards all end in SlerpUnclamped or LerpUnclamped, which flip one input when needed to
 * take the shorter arc. Input without a usable direction or length mostly gives the identity
 * instead of a division by zero. The functions keep no state between calls.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// A quaternion stores the sine and cosine of half the angle, hence the 0.5f. The right-hand factor
// acts first, so the product order y, x, z turns about z, then x, then y; EulerAngles relies on
// that same order.
Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

namespace {

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle must not round up to 360.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

} // namespace

// Reads the angles back from the matrix of the rotation. Entry m12 is -sin(x), and the pairs m02,
// m22 and m10, m11 share a factor cos(x) that cancels inside atan2.
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    // The rotation matrix entries that the z-x-y order needs.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey;
    float ez;
    // Within about a quarter degree of x = 90 or 270, cos(x) is too small for the two atan2 pairs
    // to be reliable.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis, so put it all into y.
        ey = std::atan2(-m20, m00);
        // Other angles than those passed to Euler can come back for the same rotation: (90, 30,
        // 10) returns as about (90, 20, 0).
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// The axis may have any length from kEpsilon up, as it is normalised here. 90 degrees about Up
// gives (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Magnitude();
    if (length < Vector3::kEpsilon) return Identity();
    const Vector3 n = axis / length;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns r, u, f; entry mRC is row R of column C.
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root of four times one squared component and divides the others by it,
    // so the choice keeps the divisor away from zero. A half turn about x has diagonal 1, -1, -1
    // and trace -1: the second branch gets s = 4 and q = (1, 0, 0, 0).
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // up need not be a unit vector or at right angles to f; it just fixes the roll. The order up,
    // f makes r point right in the left-handed frame.
    Vector3 r = Vector3::Cross(up, f);
    // An up that is zero or parallel to f leaves the roll open, so the shortest turn from Forward
    // is used.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r.Normalize();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    // Nearly parallel vectors have a cross product too short to give a dependable axis.
    if (d >= 1.0f - kEpsilon) return Identity();
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: any axis at right angles will do.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // When a itself lies along x, the cross product with Right vanishes, so Up takes its
        // place.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(Vector3::Angle(a, b), Vector3::Cross(a, b));
}

// The conjugate divided by the squared length, which also undoes a quaternion that is not of unit
// length.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr == 0.0f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped and the result
    // stays within 0..180.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which RotateTowards uses to
    // finish on its target.
    return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        // Take the short way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to 1, theta and its sine approach zero and the weights below would divide by almost
    // nothing; a normalised lerp is nearly identical there.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(d, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends in a straight line and normalises, so the turning speed varies slightly along the way,
// unlike in SlerpUnclamped.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot, while a
    // negative step gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) return Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // With w = cos(half angle), this is the sine that scales the axis part; Max guards the root
    // against a slightly negative value from rounding.
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // With next to no rotation the axis is undefined, so Right stands in as a valid unit vector.
    axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

// Applies the rotation matrix of q, written out, and expects q to be of unit length, since it
// doesn't normalise. For 90 degrees about Up, Forward becomes Right: xz + wy is 1 and 1 - (xx +
// yy) is 0.
Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

} // namespace engine

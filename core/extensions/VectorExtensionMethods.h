/*
 * Stateless helpers that take their vectors by value, so the caller's own vector stays as it was
 * even where a parameter is altered inside. Overloads that take fewer or packed arguments unpack
 * them and forward to a fuller form of the same name, and the range functions end in Clamp. The
 * functions are defined inline here, except the triangle test, whose body is in the source file.
 */
#pragma once
// Copies of the engine's vectors with components swizzled, replaced, added to, multiplied or clamped,
// and a few small geometric functions. Every function returns a new value.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cmath>

namespace quarnis {

struct VectorExtensionMethods {
    using V2 = engine::Vector2;
    using V3 = engine::Vector3;
    using V4 = engine::Vector4;

    // The letters name the source components of the result's x and then y: for (1, 2, 3), xz gives
    // (1, 3) and zx gives (3, 1).
    static V2 xy(V3 v) { return {v.x, v.y}; }
    static V2 xz(V3 v) { return {v.x, v.z}; }
    static V2 yz(V3 v) { return {v.y, v.z}; }
    static V2 yx(V3 v) { return {v.y, v.x}; }
    static V2 zx(V3 v) { return {v.z, v.x}; }
    static V2 zy(V3 v) { return {v.z, v.y}; }

    static V3 WithX(V3 v, float x) { return {x, v.y, v.z}; }
    static V3 WithY(V3 v, float y) { return {v.x, y, v.z}; }
    static V3 WithZ(V3 v, float z) { return {v.x, v.y, z}; }
    static V3 WithXY(V3 v, float x, float y) { return {x, y, v.z}; }
    static V3 WithXZ(V3 v, float x, float z) { return {x, v.y, z}; }
    static V3 WithYZ(V3 v, float y, float z) { return {v.x, y, z}; }
    static V2 WithX(V2 v, float x) { return {x, v.y}; }
    static V2 WithY(V2 v, float y) { return {v.x, y}; }
    // Widens the vector to three components, unlike WithX and WithY on a V2, which keep two.
    static V3 WithZ(V2 v, float z) { return {v.x, v.y, z}; }
    static V4 WithX(V4 v, float x) { return {x, v.y, v.z, v.w}; }
    static V4 WithY(V4 v, float y) { return {v.x, y, v.z, v.w}; }
    static V4 WithZ(V4 v, float z) { return {v.x, v.y, z, v.w}; }
    static V4 WithW(V4 v, float w) { return {v.x, v.y, v.z, w}; }

    static V3 WithAddX(V3 v, float addedValue) { return {v.x + addedValue, v.y, v.z}; }
    static V3 WithAddY(V3 v, float addedValue) { return {v.x, v.y + addedValue, v.z}; }
    static V3 WithAddZ(V3 v, float addedValue) { return {v.x, v.y, v.z + addedValue}; }
    static V3 WithAddXY(V3 v, float addX, float addY) { return {v.x + addX, v.y + addY, v.z}; }
    static V3 WithAddXZ(V3 v, float addX, float addZ) { return {v.x + addX, v.y, v.z + addZ}; }
    static V3 WithAddYZ(V3 v, float addY, float addZ) { return {v.x, v.y + addY, v.z + addZ}; }
    static V3 WithAddAll(V3 v, float addX, float addY, float addZ) { return {v.x + addX, v.y + addY, v.z + addZ}; }
    static V3 WithAddAll(V3 v, float addedValue) { return WithAddAll(v, addedValue, addedValue, addedValue); }
    static V2 WithAddX(V2 v, float addedValue) { return {v.x + addedValue, v.y}; }
    static V2 WithAddY(V2 v, float addedValue) { return {v.x, v.y + addedValue}; }
    static V2 WithAddAll(V2 v, float addX, float addY) { return {v.x + addX, v.y + addY}; }
    static V2 WithAddAll(V2 v, float addedValue) { return WithAddAll(v, addedValue, addedValue); }

    static V3 WithMultX(V3 v, float multiplyBy) { return {v.x * multiplyBy, v.y, v.z}; }
    static V3 WithMultY(V3 v, float multiplyBy) { return {v.x, v.y * multiplyBy, v.z}; }
    static V3 WithMultZ(V3 v, float multiplyBy) { return {v.x, v.y, v.z * multiplyBy}; }
    static V3 WithMultXY(V3 v, float multX, float multY) { return {v.x * multX, v.y * multY, v.z}; }
    static V3 WithMultXZ(V3 v, float multX, float multZ) { return {v.x * multX, v.y, v.z * multZ}; }
    static V3 WithMultYZ(V3 v, float multY, float multZ) { return {v.x, v.y * multY, v.z * multZ}; }
    static V3 WithMultAll(V3 v, float multX, float multY, float multZ) {
        return {v.x * multX, v.y * multY, v.z * multZ};
    }
    static V2 WithMultX(V2 v, float multiplyBy) { return {v.x * multiplyBy, v.y}; }
    static V2 WithMultY(V2 v, float multiplyBy) { return {v.x, v.y * multiplyBy}; }
    static V2 WithMultAll(V2 v, float multX, float multY) { return {v.x * multX, v.y * multY}; }

    // The minimum is tested first: with min above max, values below min give min and all others max.
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static V3 ClampX(V3 v, float minX, float maxX) { return {Clamp(v.x, minX, maxX), v.y, v.z}; }
    static V3 ClampY(V3 v, float minY, float maxY) { return {v.x, Clamp(v.y, minY, maxY), v.z}; }
    static V3 ClampZ(V3 v, float minZ, float maxZ) { return {v.x, v.y, Clamp(v.z, minZ, maxZ)}; }
    // The pair is a range, its x the minimum and its y the maximum: with (2, 5), a v.x of 7
    // becomes 5.
    static V3 ClampX(V3 v, V2 minMax) { return ClampX(v, minMax.x, minMax.y); }
    static V3 ClampY(V3 v, V2 limits) { return ClampY(v, limits.x, limits.y); }
    static V3 ClampZ(V3 v, V2 minMax) { return ClampZ(v, minMax.x, minMax.y); }
    static V3 ClampXY(V3 v, float minX, float maxX, float minY, float maxY) {
        return {Clamp(v.x, minX, maxX), Clamp(v.y, minY, maxY), v.z};
    }
    static V3 ClampXZ(V3 v, float minX, float maxX, float minZ, float maxZ) {
        return {Clamp(v.x, minX, maxX), v.y, Clamp(v.z, minZ, maxZ)};
    }
    static V3 ClampYZ(V3 v, float minY, float maxY, float minZ, float maxZ) {
        return {v.x, Clamp(v.y, minY, maxY), Clamp(v.z, minZ, maxZ)};
    }
    // Each V2 is the range of one axis and not a corner point: x = (0, 1) and y = (5, 9) turn (3,
    // 4, 8) into (1, 5, 8).
    static V3 ClampXY(V3 v, V2 x, V2 y) { return ClampXY(v, x.x, x.y, y.x, y.y); }
    static V3 ClampXZ(V3 v, V2 x, V2 z) { return ClampXZ(v, x.x, x.y, z.x, z.y); }
    static V3 ClampYZ(V3 v, V2 y, V2 z) { return ClampYZ(v, y.x, y.y, z.x, z.y); }
    static V3 ClampAll(V3 v, float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
        return {Clamp(v.x, minX, maxX), Clamp(v.y, minY, maxY), Clamp(v.z, minZ, maxZ)};
    }
    static V3 ClampAll(V3 v, V2 x, V2 y, V2 z) { return ClampAll(v, x.x, x.y, y.x, y.y, z.x, z.y); }
    static V3 ClampAll(V3 v, V2 minMax) { return ClampAll(v, minMax, minMax, minMax); }

    static V3 MultiplyElementWise(V3 v, V3 u) { return {v.x * u.x, v.y * u.y, v.z * u.z}; }
    // A zero in u is not tested: IEEE floats then give an infinity, or NaN for 0 / 0.
    static V3 DivideElementWise(V3 v, V3 u) { return {v.x / u.x, v.y / u.y, v.z / u.z}; }
    // The 2D forms also return three components; z is set to 0 and not computed, so the division
    // form has no 0 / 0 there.
    static V3 MultiplyElementWise(V2 v, V2 u) { return {v.x * u.x, v.y * u.y, 0.0f}; }
    static V3 DivideElementWise(V2 v, V2 u) { return {v.x / u.x, v.y / u.y, 0.0f}; }

    // Each component's sign, zero counting as positive.
    static V3 ScaledToOne(V3 v) { return {Sign(v.x), Sign(v.y), Sign(v.z)}; }
    // The fraction is not clamped: between 2 and 6, 0.25 gives 3, while 1.5 gives 8, which is past
    // w.
    static V3 Towards(V3 v, V3 w, float normalizedDistance) { return v + (w - v) * normalizedDistance; }
    static V3 InBetween(V3 v, V3 w) { return v + (w - v) * 0.5f; }

    // The axis runs through the origin.
    static V3 NearestPointOnAxis(V3 axisDirection, V3 point, bool isNormalized = false) {
        // The dot product is a distance along the axis only for a unit vector. Passing true with
        // the axis (2, 0, 0) and the point (3, 0, 0) would give (12, 0, 0) and not (3, 0, 0).
        if (!isNormalized) axisDirection.Normalize();
        return axisDirection * V3::Dot(axisDirection, point);
    }
    static V3 NearestPointOnLine(V3 lineDirection, V3 point, V3 pointOnLine, bool isNormalized = false) {
        if (!isNormalized) lineDirection.Normalize();
        // The offset is measured from pointOnLine and added back to it, so the line need not pass
        // through the origin: direction (1, 0, 0) through (0, 2, 0) with the point (5, 7, 0) gives
        // (5, 2, 0).
        return pointOnLine + lineDirection * V3::Dot(point - pointOnLine, lineDirection);
    }
    static V2 ProjectOn(V2 vector, V2 onNormal) {
        // Dividing by the squared length lets onNormal have any length but zero: (3, 4) on (2, 0)
        // is 6 / 4 = 1.5 times (2, 0), which is (3, 0).
        return onNormal * (V2::Dot(vector, onNormal) / V2::Dot(onNormal, onNormal));
    }
    // The result is a magnitude, without the component's sign: (-3, 2, -1) gives 1.
    static float MinAbsComponent(V3 vec) {
        const float ax = std::fabs(vec.x), ay = std::fabs(vec.y), az = std::fabs(vec.z);
        const float xy = ax < ay ? ax : ay;
        return xy < az ? xy : az;
    }

    // Points on an edge count as inside.
    static bool PointInTriangle2D(V2 p, V2 t0, V2 t1, V2 t3);

private:
    // Never returns 0, so ScaledToOne has no zero component; NaN fails the comparison and gives 1.
    static float Sign(float f) { return f < 0 ? -1.0f : 1.0f; }
};

} // namespace quarnis

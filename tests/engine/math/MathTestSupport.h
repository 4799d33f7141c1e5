/*
 * Compares vectors, colours and rotations within a tolerance and returns an AssertionResult, so
 * that EXPECT_TRUE prints both values on failure. The helpers sit in engine::testing, which hides
 * GoogleTest's namespace inside engine, hence the leading colons in ::testing.
 */
#pragma once
// Tolerant comparisons for the maths tests.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing {

// The tolerance is absolute, per axis and inclusive. A NaN component fails, because each
// comparison with it is false.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") vs (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                         << expected.a << ")";
}

// Same rotation: q and -q count as one.
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so both
    // inputs must be normalized. The default tolerance lets about 1.6 degrees pass: acos(0.9999)
    // is 0.81 degrees, doubled.
    if (std::fabs(std::fabs(Quaternion::Dot(a, b)) - 1.0f) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

} // namespace engine::testing

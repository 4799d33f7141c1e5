/*
 * Checks matrix layout, composition, inversion and point transforms. Matrices built from a
 * translation, rotation and scale are multiplied back with their inverses or applied to points
 * traced by hand, and a filled 4x4 matrix covers the general case that such a build cannot reach.
 * Exact equality is used only where values are moved or returned unchanged; the rest goes through
 * tolerant helpers.
 */
#include "engine/math/Matrix4x4.h"
#include "MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;
using engine::testing::SameRotation;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    // Stops at the first element that differs and names its row and column.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(a(r, c) - b(r, c)) > tolerance)
                return ::testing::AssertionFailure() << "(" << r << "," << c << "): " << a(r, c) << " vs " << b(r, c);
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) is stored at m[row + 4 * column], so the translation in column 3 takes
    // indices 12 to 14.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_TRUE(Near(t.GetPosition(), {1, 2, 3}));
}

TEST(Matrix4x4Test, TrsThenInverseGivesIdentity) {
    struct Case {
        Vector3 t;
        Vector3 euler;
        Vector3 s;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {30, 45, 60}, {2, 2, 2}},
        {{-5, 0.5f, 10}, {-80, 170, 5}, {0.5f, 3, 1.25f}},
        {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}}, // a mirror
    };
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.euler), c.s);
        EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
        // Both orders are checked, since the inverse has to cancel from the left and from the
        // right.
        EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity()));
        const Vector3 p{0.3f, -7, 2};
        EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    }
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
    // (0,0,1) scaled stays, yawed to (1,0,0), moved to (11,0,0).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), {11, 0, 0}));
    // (1,0,0) scaled to (2,0,0), yawed to (0,0,-2).
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {10, 0, -2}));
    // A vector ignores the translation, so it lacks the 10 in x that the point above gained.
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
    // The rightmost factor reaches the point first, which puts Scale last in the product.
    EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                                  Matrix4x4::Scale({2, 1, 1})));
    EXPECT_TRUE(Near(m.LossyScale(), {2, 1, 1}));
    EXPECT_TRUE(SameRotation(m.Rotation(), Quaternion::Euler(0, 90, 0)));
}

TEST(Matrix4x4Test, GeneralInverseTransposeAndDeterminant) {
    Matrix4x4 a;
    const float values[16] = {2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 1, 0, 2, 1};
    // Fills column by column, so the bottom row becomes 3, 2, 1, 1 instead of the 0, 0, 0, 1 of a
    // plain placement matrix.
    for (int i = 0; i < 16; ++i) a.m[static_cast<std::size_t>(i)] = values[i];
    EXPECT_TRUE(NearMatrix(a * a.Inverse(), Matrix4x4::Identity()));
    // The determinant of a is -1, so that of its inverse is -1 too and their product is 1.
    EXPECT_NEAR(a.Determinant() * a.Inverse().Determinant(), 1.0f, 1e-4f);
    EXPECT_EQ(a.Transpose()(1, 0), a(0, 1));
    EXPECT_EQ(a.Transpose().Transpose(), a);
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-5f);
    // A singular matrix has no inverse: the zero matrix comes back.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 p = Matrix4x4::Identity();
    p(3, 2) = 1.0f; // w = z
    // Clears the usual 1, or w would be z + 1. Here w is 2, so (2, 4, 2) becomes (1, 2, 1).
    p(3, 3) = 0.0f;
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    // The 3x4 form skips the bottom row and the division, so it suits only matrices whose bottom
    // row is 0, 0, 0, 1.
    EXPECT_TRUE(Near(p.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine

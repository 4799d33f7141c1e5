/*
 * Checks the float and integer vector types against results worked out by hand. Many tests run one
 * table of cases through both the 2D and the 3D type, so the two can't drift apart in thresholds,
 * clamping or sign. Float results are mostly compared with a tolerance, either by Near or by the
 * vectors' own approximate equality. Only the SmoothDamp test carries state from one call to the
 * next; the others are single calculations.
 */
#include "MathTestSupport.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

TEST(VectorTest, NormalizedGivesZeroBelowTheThreshold) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{9e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, // below 1e-5: zero
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, // just above: a unit vector
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.in.Normalized(), c.out)) << c.in.x;
        // The x and z of a row serve as the 2D case, and a w of 0 leaves the 4D length equal to
        // the 3D one, so one table checks the same threshold in three types.
        const Vector2 flat{c.in.x, c.in.z};
        const Vector2 n = flat.Normalized();
        EXPECT_NEAR(n.x, c.out.x, 1e-5f);
        EXPECT_NEAR(n.y, c.out.z, 1e-5f);
        const Vector4 v4{c.in.x, c.in.y, c.in.z, 0.0f};
        EXPECT_TRUE(Near(static_cast<Vector3>(v4.Normalized()), c.out));
    }
}

TEST(VectorTest, EqualityIsApproximateOnSquaredDistance) {
    // The squared distances are about 2.5e-11 here and 4e-10 in the next check; the limit for
    // equality lies between them.
    EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.0f + 5e-6f}));
    EXPECT_FALSE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.0f + 2e-5f}));
    EXPECT_TRUE((Vector2{1.0f, 2.0f} != Vector2{1.0f, 2.001f}));
    EXPECT_TRUE((Vector2Int{1, 2} == Vector2Int{1, 2}));
    EXPECT_FALSE((Vector3Int{1, 2, 3} == Vector3Int{1, 2, 4}));
}

TEST(VectorTest, DotCrossFollowTheLeftHandedAxes) {
    // These three products are one cycle: right, up, forward. Swapping the operands of a product
    // would flip its sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot({1.0f, 2.0f}, {3.0f, 4.0f}), 11.0f);
}

TEST(VectorTest, AnglesSignedAndUnsigned) {
    struct Case {
        Vector2 from;
        Vector2 to;
        float signedAngle;
    };
    const Case cases[] = {
        {{1.0f, 0.0f}, {0.0f, 1.0f}, 90.0f}, // counter-clockwise is positive
        {{1.0f, 0.0f}, {0.0f, -1.0f}, -90.0f}, {{1.0f, 0.0f}, {-1.0f, 0.0f}, 180.0f},
        {{1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f},    {{0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f}, // a zero vector has no angle
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f) << c.to.x << "," << c.to.y;
        // The unsigned angle is the size of the signed one, so -90 is expected as 90.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-3f);
    }
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), Vector3::Forward()), 90.0f, 1e-4f);
    // The sign is taken around the last argument. Forward to right about up is clockwise seen from
    // above and counts as positive, while in 2D counter-clockwise is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
}

TEST(VectorTest, MoveTowardsClampMagnitudeAndLerp) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), {1, 0, 0}));
    // The length 5 is cut to 1 with the direction kept; the next vector has length 0.5 and must
    // come back unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.3f, 0.4f, 0}, 1.0f), {0.3f, 0.4f, 0}));
    // Lerp holds the factor 2 at 1 and ends on the target; LerpUnclamped takes -0.5 as it is and
    // goes behind the start.
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, -0.5f), {-5, -10, -15}));
    const Vector2 moved = Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f);
    EXPECT_FLOAT_EQ(moved.y, 4.0f);
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

TEST(VectorTest, MoveTowardsStopsOnTheTargetAndANegativeStepMovesAway) {
    struct Case {
        Vector3 current;
        Vector3 target;
        float maxDelta;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 10, 0}, 4.0f, {0, 4, 0}},  // a part of the way
        {{0, 0, 0}, {0, 1, 0}, 3.0f, {0, 1, 0}},   // within reach: on the target, not past it
        {{0, 0, 0}, {0, 1, 0}, 1.0f, {0, 1, 0}},   // exactly the distance
        {{0, 0, 0}, {0, 1, 0}, -2.0f, {0, -2, 0}}, // a negative step moves away, even from a near target
        {{2, 2, 0}, {2, 2, 0}, -1.0f, {2, 2, 0}},  // on the target already: no direction to move in
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected)) << c.maxDelta;
        // Each row has z = 0, so dropping it leaves the distances unchanged and the 2D version
        // must give the same x and y.
        const Vector2 flat = Vector2::MoveTowards({c.current.x, c.current.y}, {c.target.x, c.target.y}, c.maxDelta);
        EXPECT_FLOAT_EQ(flat.x, c.expected.x) << c.maxDelta;
        EXPECT_FLOAT_EQ(flat.y, c.expected.y) << c.maxDelta;
    }
}

TEST(VectorTest, SmoothDampOfVectorsArrivesWithoutPassing) {
    // SmoothDamp carries its speed from call to call in this variable, so it has to live outside
    // the loop; a fresh one each time would start from rest again.
    Vector3 velocity;
    Vector3 value;
    const Vector3 target{3, -4, 0};
    // 90 steps of 1/30 s are 3 seconds, twelve times the smoothing time of 0.25 s, which is enough
    // to settle.
    for (int i = 0; i < 90; ++i) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.25f, 1.0f / 30.0f);
        // The path starts at the origin, so the target is also the direction of travel. The
        // product is -25 at the start, rises towards 0 and would turn positive beyond the target.
        ASSERT_LE(Vector3::Dot(value - target, target), 1e-4f) << "passed the target at " << i;
    }
    EXPECT_TRUE(Near(value, target, 1e-3f));
}

TEST(VectorTest, ConversionsBetweenSizes) {
    const Vector3 widened = Vector2{1.0f, 2.0f};
    EXPECT_TRUE(Near(widened, {1, 2, 0}));
    const Vector2 narrowed = static_cast<Vector2>(Vector3{1, 2, 3});
    EXPECT_EQ(narrowed, (Vector2{1, 2}));
    const Vector2 fromInt = Vector2Int{3, -4};
    EXPECT_FLOAT_EQ(fromInt.Magnitude(), 5.0f);
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
    EXPECT_EQ(Vector3Int::RoundToInt({1.5f, 2.5f, -0.6f}), (Vector3Int{2, 2, -1}));
    // Floor goes down, not towards zero: -0.5 gives -1.
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), (Vector2Int{-1, 1}));
}

TEST(VectorTest, HashesSeparateDistinctValuesAndJoinSignedZeros) {
    std::unordered_set<Vector3> set{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}, {0, 0, 0}};
    EXPECT_EQ(set.size(), 3u);
    // 0.0 and -0.0 compare equal, so they must hash alike or a set could hold the same vector
    // twice.
    EXPECT_EQ(std::hash<Vector3>{}({0.0f, -0.0f, 0.0f}), std::hash<Vector3>{}({0.0f, 0.0f, 0.0f}));
    // Rules out a hash that ignores the order of the components.
    EXPECT_NE(std::hash<Vector2>{}({1, 2}), std::hash<Vector2>{}({2, 1}));
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine

/*
 * Checks the geometry, easing, rounding and random helpers against values worked out by hand, and
 * the component that lays children out in a grid. Most cases are tables or single calls without
 * state. The random tests are the exception: they seed the global generator to make draws
 * repeatable and put the default seed back at the end. The grid test alone needs the engine
 * fixture, because it builds scene objects.
 */
#include "visuals/core/MathHelper.h"
#include "visuals/core/AlignHelper.h"
#include "visuals/core/MathUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;
using Lumetra::MathHelper;

// A failure is reported at the lines in here, not at the caller's, so the text in what is needed
// to tell which case failed.
void ExpectNear(Vector3 got, Vector3 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-4f) << what;
}

TEST(LumetraMathHelperTest, ModuloWrapsIntoTheOpenLowerClosedUpperRange) {
    struct Case {
        float number, modulo, expected;
    };
    // A positive multiple gives the modulo itself, not 0: 2 mod 1 is 1, while 0 stays 0. Values
    // just short of it snap: 0.999995 is 0.000005 away and becomes 1, but 0.99998 is 0.00002 away
    // and is kept. A negative number keeps its sign, and modulo 0 gives 0 instead of NaN.
    const Case cases[] = {
        {2.0f, 1.0f, 1.0f},     {1.5f, 1.0f, 0.5f}, {0.999995f, 1.0f, 1.0f},
        {0.0f, 1.0f, 0.0f},     {1.0f, 0.0f, 0.0f}, {3.25f, 1.0f, 0.25f},
        {-0.25f, 1.0f, -0.25f}, {7.0f, 2.0f, 1.0f}, {0.99998f, 1.0f, 0.99998f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathHelper::Modulo(c.number, c.modulo), c.expected) << c.number << " mod " << c.modulo;
}

TEST(LumetraMathHelperTest, DistributionSplitsProgressAmongItemsAndDelayAmongTheGaps) {
    // One item has no gap, so it takes the whole progress and no delay. A count of 0 gets the full
    // progress too, without a division by zero.
    const MathHelper::Spliting one = MathHelper::GetDistribution(1, 0.3f);
    EXPECT_FLOAT_EQ(one.ProgressDistribution, 1.0f);
    EXPECT_FLOAT_EQ(one.DelayDistribution, 0.0f);
    const MathHelper::Spliting none = MathHelper::GetDistribution(0, 0.3f);
    EXPECT_FLOAT_EQ(none.ProgressDistribution, 1.0f);
    // The delay share is split over the 3 gaps and the rest over the 4 items: 0.3 / 3 = 0.1 and
    // 0.7 / 4 = 0.175, and 4 * 0.175 + 3 * 0.1 is 1 again.
    const MathHelper::Spliting four = MathHelper::GetDistribution(4, 0.3f);
    EXPECT_FLOAT_EQ(four.ProgressDistribution, 0.175f);
    EXPECT_FLOAT_EQ(four.DelayDistribution, 0.1f);
    const MathHelper::Spliting two = MathHelper::GetDistribution(2, 0.5f);
    EXPECT_FLOAT_EQ(two.ProgressDistribution, 0.25f);
    EXPECT_FLOAT_EQ(two.DelayDistribution, 0.5f);
}

TEST(LumetraMathHelperTest, RectanglePositionsRunClockwiseFromTheTopLeft) {
    struct Case {
        float t;
        Vector3 byLength, uniform;
    };
    // A 2 x 1 rectangle: by length the top edge is a third of the way, each edge a quarter uniformly.
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {0, 0, 0}},   {0.25f, {1.5f, 0, 0}, {2, 0, 0}},     {0.375f, {2, -0.25f, 0}, {2, -0.5f, 0}},
        {0.5f, {2, -1, 0}, {2, -1, 0}}, {0.6f, {1.4f, -1, 0}, {1.2f, -1, 0}}, {0.9f, {0, -0.6f, 0}, {0, -0.4f, 0}},
        {1.0f, {0, 0, 0}, {0, 0, 0}},   {1.25f, {1.5f, 0, 0}, {2, 0, 0}},
    };
    // The perimeter is 6 and y runs downwards into the negative. At t = 0.6 the length version has
    // gone 3.6, which is 0.6 past the lower right corner, so x = 1.4. The uniform version is 0.1 /
    // 0.25 = 0.4 along the bottom edge, so x = 2 - 0.8 = 1.2. At 1.25 both wrap round to 0.25.
    for (const Case& c : cases) {
        ExpectNear(MathHelper::GetRectPosition(2, 1, c.t), c.byLength, "by length");
        ExpectNear(MathHelper::GetRectPositionUniform(2, 1, c.t), c.uniform, "uniform");
    }
    // A side of no length still gives a point on the other side's line.
    ExpectNear(MathHelper::GetRectPosition(0, 1, 0.25f), {0.0001f, -0.4999f, 0}, "flat");
}

TEST(LumetraMathHelperTest, LinePositionsWalkThePathAndWrapOrRunOnPastItsEnds) {
    // Segments of length 1 and 2, unequal on purpose: walking by length and walking by segment
    // then give different points.
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    EXPECT_FLOAT_EQ(MathHelper::GetLineLength(path), 3.0f);
    ExpectNear(MathHelper::GetLinePosition(path, 0.5f, false), {1, 0.5f, 0}, "middle");
    ExpectNear(MathHelper::GetLinePosition(path, 0.0f, false), {0, 0, 0}, "start");
    ExpectNear(MathHelper::GetLinePosition(path, 1.0f, false), {1, 2, 0}, "end");
    // 4/3 of the length 3 is 4 units, one more than the path has, so the last segment is extended
    // by 1. In the same way -1/3 goes one unit back from the start.
    ExpectNear(MathHelper::GetLinePosition(path, 4.0f / 3.0f, false), {1, 3, 0}, "past the end");
    ExpectNear(MathHelper::GetLinePosition(path, -1.0f / 3.0f, false), {-1, 0, 0}, "before the start");
    // The same t wrapped is 1/3, one unit along, which is the corner.
    ExpectNear(MathHelper::GetLinePosition(path, 4.0f / 3.0f, true), {1, 0, 0}, "wrapped");
    // A length passed in replaces the measured one: 0.5 * 2 is 1 unit, where the path's own length
    // would give 1.5.
    ExpectNear(MathHelper::GetLinePosition(path, 0.5f, false, 2.0f), {1, 0, 0}, "own length");
    ExpectNear(MathHelper::GetLinePosition(std::vector<Vector3>{}, 0.5f, false), {0, 0, 0}, "empty");
    ExpectNear(MathHelper::GetLinePosition(std::vector<Vector3>{{3, 4, 0}}, 0.5f, false, 5.0f), {3, 4, 0}, "one");
    EXPECT_FLOAT_EQ(MathHelper::GetLineLength(std::vector<Vector3>{{3, 4, 0}}), 0.0f);

    // Here t is shared equally among the segments whatever their lengths: 0.75 * 2 = 1.5, half of
    // the second segment, so y = 1. By length it would be 1.25. Values outside 0 to 1 stop at the
    // ends instead of running on.
    ExpectNear(MathHelper::PointOnLineMultiLine(path, 0.75f), {1, 1, 0}, "second segment");
    ExpectNear(MathHelper::PointOnLineMultiLine(path, 0.25f), {0.5f, 0, 0}, "first segment");
    ExpectNear(MathHelper::PointOnLineMultiLine(path, 2.0f), {1, 2, 0}, "after");
    ExpectNear(MathHelper::PointOnLineMultiLine(path, -1.0f), {0, 0, 0}, "before");
    // The points differ in z alone and the result has z = 0, so such a segment counts as a single
    // point.
    ExpectNear(MathHelper::PointOnLine({1, 1, 5}, {1, 1, 9}, 0.5f), {1, 1, 0}, "a point");
}

TEST(LumetraMathHelperTest, CirclesAnglesAndDirections) {
    const Vector3 quarter = MathHelper::GetCirclePosition(1, 1, 0.25f);
    // A quarter turn is taken as 1.57, slightly less than half of pi, so y comes out near 0.0008
    // and not as zero. With sine for x and cosine for y, the circle starts at the top and runs
    // clockwise.
    EXPECT_FLOAT_EQ(quarter.x, std::sin(1.57f));
    EXPECT_FLOAT_EQ(quarter.y, std::cos(1.57f));
    EXPECT_NE(quarter.y, 0.0f);
    ExpectNear(MathHelper::GetCirclePosition(2, 3, 0.0f), {0, 3, 0}, "top");

    // z is left out of the comparison, while a difference of 0.0001 in y is enough to make two
    // vectors unequal.
    EXPECT_TRUE(MathHelper::EqVector({0, 0, 0}, {0, 0, 5}));
    EXPECT_FALSE(MathHelper::EqVector({0, 0, 0}, {0, 0.0001f, 0}));
    EXPECT_TRUE(MathHelper::IsEquel(1.0f, 1.000009f));
    EXPECT_TRUE(MathHelper::IsRange(1.0f, 1.0f, 2.0f));
    EXPECT_FALSE(MathHelper::IsRange(2.5f, 1.0f, 2.0f));
    EXPECT_FLOAT_EQ(MathHelper::GetT(2.0f, 6.0f, 3.0f), 0.25f);

    // Here 90 degrees points right, yet the direction straight up is measured as 90 further down.
    // The two angles start from different axes and cannot be fed into one another unchanged.
    ExpectNear(MathHelper::VectorFromAngle(90.0f), {1, 0, 0}, "right");
    // Equal points have no direction; up is returned in place of a zero vector.
    ExpectNear(MathHelper::VectorDirectionFromPosition({1, 1, 0}, {1, 1, 0}), {0, 1, 0}, "same point");
    ExpectNear(MathHelper::VectorDirectionFromPosition({0, 0, 0}, {0, -2, 0}), {0, -1, 0}, "down");
    EXPECT_FLOAT_EQ(MathHelper::AngleDirectionFromPosition({0, 0, 0}, {0, 1, 0}), 90.0f);
    ExpectNear(MathHelper::RotationFromVectors({0, 0, 0}, {0, 1, 0}, 0.0f) * Vector3{1, 0, 0}, {0, 1, 0}, "turned");
    // Turns (x, y) into (y, -x), or into (-y, x) with the flag set. The length is kept, not
    // brought to 1.
    ExpectNear(MathHelper::PrepDirection(false, {1, 2, 0}), {2, -1, 0}, "perpendicular");
    ExpectNear(MathHelper::PrepDirection(true, {1, 2, 0}), {-2, 1, 0}, "other side");
}

TEST(LumetraMathHelperTest, CurvePointsZigZagAcrossTheLineFromOneSide) {
    engine::Random::InitState(3);
    // Three inner points cut the line into four equal parts, so they stand at x = 1, 2 and 3, and
    // the two ends bring the count to 5.
    const std::vector<Vector3> points = MathHelper::CurvePointsBetween({0, 0, 0}, {4, 0, 0}, 1.0f, 3);
    ASSERT_EQ(points.size(), 5u);
    ExpectNear(points.front(), {0, 0, 0}, "start");
    ExpectNear(points.back(), {4, 0, 0}, "goal");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(points[i].x, static_cast<float>(i));
        // The side the curve starts on is drawn at random, so the size of the offset is checked
        // here and the alternation of its sign below.
        EXPECT_FLOAT_EQ(std::fabs(points[i].y), 1.0f);
    }
    EXPECT_EQ(points[1].y, -points[2].y);
    EXPECT_EQ(points[1].y, points[3].y);

    const std::vector<Vector3> ranged = MathHelper::CurvePointsBetween({0, 0, 0}, {0, 6, 0}, {0.5f, 1.0f}, 2);
    ASSERT_EQ(ranged.size(), 4u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GE(std::fabs(ranged[i].x), 0.5f);
        EXPECT_LE(std::fabs(ranged[i].x), 1.0f);
    }
    // Without inner points just the start and the goal remain.
    EXPECT_EQ(MathHelper::CurvePointsBetween({0, 0, 0}, {1, 0, 0}, 1.0f, 0).size(), 2u);
    engine::Random::InitState(engine::Random::DefaultSeed);
}

TEST(LumetraMathUtilTest, QuadInOutEasesToTheMiddleAndRefusesROutsideTheRange) {
    // The second half follows a square root: r = 0.75 is halfway through it, giving 5 + 5 * 0.707,
    // about 8.54. The first half follows a square: 0.25 is halfway, giving 5 * 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(MathUtil::QuadInOut(0, 10, 0.75f), 5.0f + 5.0f * std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(MathUtil::QuadInOut(0, 10, 0.25f), 1.25f);
    EXPECT_FLOAT_EQ(MathUtil::QuadInOut(0, 10, 1.0f), 10.0f);
    engine::LogCapture capture;
    // An r outside 0 to 1 is not clamped: the answer is 0 and an error is logged, even where the
    // curve's end value is 10.
    EXPECT_EQ(MathUtil::QuadInOut(0, 10, 1.5f), 0.0f);
    EXPECT_EQ(MathUtil::QuadInOut(0, 10, -0.5f), 0.0f);
    std::vector<engine::LogEntry> errors;
    // Keeps this function's own messages, so an unrelated engine entry cannot upset the count.
    for (const engine::LogEntry& entry : capture.Entries()) {
        if (entry.message.find("QuadInOut") != std::string::npos) errors.push_back(entry);
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "Invalid r (1.5) value for QuadInOut!");
    EXPECT_EQ(errors[0].level, engine::LogLevel::Error);
    EXPECT_EQ(errors[1].message, "Invalid r (-0.5) value for QuadInOut!");
}

TEST(LumetraMathUtilTest, WrappingClampingSinesRoundingAndBytes) {
    EXPECT_FLOAT_EQ(MathUtil::Wrap(7.0f, 0.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathUtil::Wrap(-1.0f, 0.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(MathUtil::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(MathUtil::Clamp(-5.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathUtil::Clamp(1.0f, 0.0f, 2.0f), 1.0f);
    EXPECT_NEAR(MathUtil::EvaluateSine(0.25f, 2.0f, 0.0f, 1.0f), 3.0f, 1e-5f);
    EXPECT_NEAR(MathUtil::EvaluateSine(1.0f, 2.0f, 4.0f, 0.0f), 2.0f, 1e-5f);
    // Ties go to the even neighbour, so 2.5 rounds down to 2 and 3.5 up to 4.
    EXPECT_FLOAT_EQ(MathUtil::RoundToDecimalPlace(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(MathUtil::RoundToDecimalPlace(3.5f, 0), 4.0f);
    EXPECT_FLOAT_EQ(MathUtil::RoundToDecimalPlace(1.2345f, 2), 1.23f);
    // 0.5 * 255 = 127.5 is cut off, not rounded. Values beyond 0 to 1 stop at 0 and 255 instead of
    // wrapping round.
    EXPECT_EQ(MathUtil::ConvertToByte(0.5f), 127);
    EXPECT_EQ(MathUtil::ConvertToByte(2.0f), 255);
    EXPECT_EQ(MathUtil::ConvertToByte(-1.0f), 0);
}

TEST(LumetraMathUtilTest, RandomDrawsStayInTheirBoundsAndRepeatWithTheSeed) {
    engine::Random::InitState(11);
    std::vector<float> first;
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        const float x = MathUtil::SampleGaussian(10.0f, 2.0f);
        // The bounds lie 3.5 deviations from the mean: 10 - 3.5 * 2 = 3 and 10 + 3.5 * 2 = 17.
        EXPECT_GE(x, 3.0f);
        EXPECT_LE(x, 17.0f);
        first.push_back(x);
        const float sign = MathUtil::RandomSign();
        EXPECT_EQ(std::fabs(sign), 1.0f);
        negative = negative || sign < 0;
        positive = positive || sign > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_FLOAT_EQ(MathUtil::SampleGaussian(4.0f, 0.0f), 4.0f);
    // A deviation that is not finite takes the first draw as it comes instead of drawing forever.
    engine::Random::InitState(5);
    const float draw = MathUtil::SampleNormalizedGaussian();
    engine::Random::InitState(5);
    // The finite mean vanishes beside an infinite term, so the result is infinity with the sign of
    // the draw.
    EXPECT_EQ(MathUtil::SampleGaussian(1.0f, std::numeric_limits<float>::infinity()),
              draw * std::numeric_limits<float>::infinity());
    // A negative deviation is as wide as its size, not an empty range that never ends.
    EXPECT_LE(std::fabs(MathUtil::SampleGaussian(0.0f, -1.0f)), 3.5f);
    engine::Random::InitState(11);
    for (float expected : first) {
        EXPECT_FLOAT_EQ(MathUtil::SampleGaussian(10.0f, 2.0f), expected);
        // The result is not needed, but the call is: it draws from the same generator, and leaving
        // it out would shift the Gaussian values that follow.
        MathUtil::RandomSign();
    }
    engine::Random::InitState(engine::Random::DefaultSeed);
}

class AlignHelperTest : public engine::test::EngineTest {};

TEST_F(AlignHelperTest, ChildrenFillRowsOfTheGivenWidthSkippingTheIgnoredOnes) {
    engine::SceneObject* grid = engine::SceneObject::Create("Grid");
    auto* align = grid->AddComponent<AlignHelper>();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* child = engine::SceneObject::Create("Item");
        child->GetTransform()->SetParent(grid->GetTransform(), false);
        // A position the grid never produces here, so a child still at 9, 9, 9 was not moved.
        child->GetTransform()->SetLocalPosition({9, 9, 9});
        children.push_back(child->GetTransform());
    }
    // An inactive child still takes a place in the grid; only those on the ignore list are passed
    // over.
    children[5]->GetSceneObject()->SetActive(false);
    align->_IgnoreListTransforms.push_back(children[1]);
    align->_ItemsWidth = 2;
    align->_SpaceWidth = 10;
    align->_SpaceHeight = -5;
    align->_StartX = 1;
    align->_StartY = 2;
    align->_CenterX = true;
    align->RefreshPosition();
    EXPECT_EQ(children[0]->LocalPosition(), (Vector3{9, 9, 9})) << "nothing until enabled";

    align->_Enabled = true;
    align->RefreshPosition();
    // Five items in rows of two, centred: the x start is -10 * 2 * 0.5 + 5 = -5.
    ExpectNear(children[0]->LocalPosition(), {-4, 2, 0}, "first");
    ExpectNear(children[1]->LocalPosition(), {9, 9, 9}, "ignored");
    ExpectNear(children[2]->LocalPosition(), {6, 2, 0}, "second");
    ExpectNear(children[3]->LocalPosition(), {-4, -3, 0}, "third");
    ExpectNear(children[4]->LocalPosition(), {6, -3, 0}, "fourth");
    ExpectNear(children[5]->LocalPosition(), {-4, -8, 0}, "inactive fifth");
    EXPECT_EQ(AlignHelper::IndexOf(align->_IgnoreListTransforms, children[1]), 0);
    EXPECT_EQ(AlignHelper::IndexOf(align->_IgnoreListTransforms, children[0]), -1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

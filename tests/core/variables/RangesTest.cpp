/*
 * Checks FloatRange and IntegerRange: midpoint, interpolation, ratio, clamping, random values and
 * JSON. FloatRange works on fractions and can return both of its limits at random, while
 * IntegerRange truncates its midpoint and leaves the upper limit out of its random values. The
 * random tests draw from one shared generator, so a seed set in a test has to be undone at its
 * end.
 */
#include "core/variables/FloatRange.h"
#include "core/variables/FloatRangeExtensionMethods.h"
#include "core/variables/IntegerRange.h"

#include "base/json/JsonSerializer.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::FloatRange;
using quarnis::IntegerRange;

TEST(FloatRange, Operations) {
    const FloatRange range(2, 6);
    EXPECT_FLOAT_EQ(range.GetMidPoint(), 4);
    struct Case {
        float t, evaluated;
    };
    // A factor outside 0 to 1 ends at the nearer limit: 1.5 gives 6 and -1 gives 2. Inside, 0.25
    // gives 2 + 0.25 * 4 = 3.
    for (const Case c : {Case{1.5f, 6}, Case{-1, 2}, Case{0.25f, 3}})
        EXPECT_FLOAT_EQ(range.LinearEvaluateFor(c.t), c.evaluated) << c.t;
    EXPECT_FLOAT_EQ(range.GetRangeRatio(3), 0.25f);
    EXPECT_FLOAT_EQ(range.GetRangeRatio(10), 1);
    EXPECT_FLOAT_EQ(range.GetRangeRatio(-10), 0);
    EXPECT_FLOAT_EQ(range.ClampValueToRange(7), 6);
    EXPECT_FLOAT_EQ(range.ClampValueToRange(1), 2);
    EXPECT_FLOAT_EQ(range.ClampValueToRange(5), 5);
}

// The width is 0, so the ratio divides by zero: 1 / 0 is infinity and clamps to 1, -1 / 0 clamps
// to 0, and 0 / 0 is NaN, which the clamping lets through.
TEST(FloatRange, EqualLimitsGiveOneAboveZeroBelowAndNaNAtThem) {
    const FloatRange point(3, 3);
    EXPECT_EQ(point.GetRangeRatio(4), 1);
    EXPECT_EQ(point.GetRangeRatio(2), 0);
    EXPECT_TRUE(std::isnan(point.GetRangeRatio(3)));
}

TEST(FloatRange, RandomValuesStayWithinBothLimitsAndAreSeeded) {
    engine::Random::InitState(42);
    const FloatRange range(-1, 1);
    std::vector<float> first;
    for (int i = 0; i < 200; ++i) {
        first.push_back(range.RandomValueWithinRange());
        EXPECT_GE(first.back(), -1);
        EXPECT_LE(first.back(), 1);
    }
    // The same seed replays the sequence, so the next value equals the first one drawn.
    engine::Random::InitState(42);
    EXPECT_EQ(range.RandomValueWithinRange(), first[0]);
    engine::Random::Reset();
}

TEST(FloatRange, ExtensionsReturnModifiedCopies) {
    using E = quarnis::FloatRangeExtensionMethods;
    const FloatRange range(1, 5);
    EXPECT_EQ(E::WithLower(range, 0), FloatRange(0, 5));
    EXPECT_EQ(E::WithUpper(range, 9), FloatRange(1, 9));
    EXPECT_EQ(E::WithLowerPlus(range, 2), FloatRange(3, 5));
    EXPECT_EQ(E::WithUpperPlus(range, -1), FloatRange(1, 4));
    EXPECT_EQ(E::WithLowerUpper(range, 7, 8), FloatRange(7, 8));
    EXPECT_EQ(range, FloatRange(1, 5));
}

TEST(IntegerRange, MidPointTruncatesTowardZero) {
    EXPECT_EQ(IntegerRange(1, 2).GetMidPoint(), 1);
    EXPECT_EQ(IntegerRange(-3, 0).GetMidPoint(), -1);
    const int max = std::numeric_limits<int>::max();
    // The sum of the limits wraps from the largest int to the smallest before it is halved.
    EXPECT_EQ(IntegerRange(max, 1).GetMidPoint(), static_cast<float>((std::numeric_limits<int>::min()) / 2));
}

TEST(IntegerRange, RatiosEvaluationAndRandom) {
    const IntegerRange range(2, 6);
    EXPECT_FLOAT_EQ(range.GetRangeRatio(3), 0.25f);
    EXPECT_FLOAT_EQ(range.LinearEvaluateFor(0.5f), 4);
    EXPECT_FLOAT_EQ(range.ClampValueToRange(9), 6);
    EXPECT_EQ(IntegerRange(0, 0).RandomValueWithinRange(), 0);
    for (int i = 0; i < 100; ++i) {
        const float v = range.RandomValueWithinRange();
        EXPECT_GE(v, 2);
        // The upper limit is excluded here, while equal limits, as in 0 to 0 above, give that
        // limit.
        EXPECT_LT(v, 6);
        EXPECT_EQ(v, std::floor(v));
    }
}

// The list begins with the middle, then takes the upper limit as the number of steps up and the
// lower limit as the number of steps down. For limits 2 and 3 with middle 1 that is 1, then 2, 3,
// 4, then 0 and -1, which is held at 0. Limits of zero or below add no steps.
TEST(IntegerRange, VariationRangeCountsUpThenDownAndStopsAtZero) {
    struct Case {
        IntegerRange range;
        int middle;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {IntegerRange(2, 3), 1, {1, 2, 3, 4, 0, 0}}, {IntegerRange(0, 0), 5, {5}},
        {IntegerRange(3, 0), 1, {1, 0, 0, 0}},       {IntegerRange(-2, -1), 7, {7}},
        {IntegerRange(2, 1), 5, {5, 6, 4, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.range.GetIntegerVariationRange(c.middle), c.expected) << c.middle;
}

TEST(IntegerRange, JsonUsesTheShortMemberNames) {
    const base::json::JsonSerializer serializer;
    const std::string text = serializer.Serialize(IntegerRange(-2, 9));
    EXPECT_EQ(text, R"({"ll":-2,"up":9})");
    EXPECT_EQ(serializer.Deserialize<IntegerRange>(text), IntegerRange(-2, 9));
    EXPECT_EQ(serializer.Deserialize<FloatRange>(serializer.Serialize(FloatRange(0.5f, 4))), FloatRange(0.5f, 4));
}

} // namespace QUARNIS_FILE_SCOPE

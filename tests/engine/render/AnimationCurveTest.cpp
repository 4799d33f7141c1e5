/*
 * Checks animation curves and colour gradients against values worked out by hand. Curves are built
 * from keys and evaluated between them, on them and outside them, and their key list is edited to
 * see that it stays sorted and free of duplicate times. Exact formulas are compared closely, while
 * weighted tangents are judged against a plain curve with the same keys.
 */
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

TEST(AnimationCurve, FlatTangentsEaseThroughTheMiddle) {
    const AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1)});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f); // 3t^2 - 2t^3
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, TangentsShapeTheHermiteSegment) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    // Three keys: the segment is found by time.
    const AnimationCurve steps({Keyframe(0, 0, 0, 0), Keyframe(1, 10, 0, 0), Keyframe(3, 0, 0, 0)});
    // Time 2 is halfway between the keys at 1 and 3, and with flat tangents the halfway value is
    // the mean of 10 and 0.
    EXPECT_FLOAT_EQ(steps.Evaluate(2.0f), 5.0f);
    // An infinite tangent holds the earlier value.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve held({Keyframe(0, 1, 0, inf), Keyframe(1, 2, inf, 0)});
    EXPECT_FLOAT_EQ(held.Evaluate(0.9f), 1.0f);
    // The jump happens exactly at the later key, which already has its own value.
    EXPECT_FLOAT_EQ(held.Evaluate(1.0f), 2.0f);
}

// The line has the value 2t between 0 and 1. Loop takes 2.5 to 0.5 and -0.5 also to 0.5, both
// giving 1; PingPong runs back from 1, so 1.25 becomes 0.75 and gives 1.5.
TEST(AnimationCurve, OutsideItsKeysItClampsLoopsOrPingPongs) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    const Case cases[] = {
        {WrapMode::Clamp, 3.0f, 2.0f},        {WrapMode::Clamp, -1.0f, 0.0f},   {WrapMode::Loop, 2.5f, 1.0f},
        {WrapMode::Loop, -0.5f, 1.0f},        {WrapMode::PingPong, 2.0f, 0.0f}, {WrapMode::PingPong, 1.25f, 1.5f},
        {WrapMode::ClampForever, 9.0f, 2.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
    }
    // A curve without keys is 0 everywhere, and a single key gives its value at other times as
    // well.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(5, 7)}).Evaluate(-3.0f), 7.0f);
}

// AddKey and MoveKey return the index where the key ends up, or -1 if its time is taken. Moving
// the key at 0 to time 3 leaves the times 1, 2, 3, so it lands at index 2 and the others shift
// down; indices kept from before an edit may be stale.
TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 20), 2);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1); // another key has that time: nothing changes
    EXPECT_EQ(curve[0].time, 1.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    // The constructor does not sort: keys out of order are refused, and so is a time that is not a
    // number.
    EXPECT_THROW(AnimationCurve({Keyframe(1, 0), Keyframe(0, 0)}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({Keyframe(std::nanf(""), 0)}), std::invalid_argument);
}

TEST(Gradient, BlendsOrHoldsItsKeys) {
    Gradient gradient;
    // Colour and alpha have separate key lists, here running in opposite directions, so the ends
    // show that times outside 0 to 1 clamp both.
    gradient.SetKeys({{Color::Black(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    const Color mid = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(0, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(1, 1, 1, 0));

    gradient.SetMode(GradientMode::Fixed);
    // Fixed mode takes the colour of the next key at or after the time: 0.1 gives the key at 0.2,
    // and 0.3 already gives the one at 0.6. Past the last key its colour stays.
    gradient.SetKeys({{Color::White(), 0.6f}, {Color::Red(), 0.2f}}, {});
    EXPECT_EQ(gradient.Evaluate(0.1f), Color::Red()); // keys were put in order
    EXPECT_EQ(gradient.Evaluate(0.3f), Color::White());
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::White());
    EXPECT_EQ(Gradient().Evaluate(0.4f), Color::White());
    EXPECT_THROW(gradient.SetKeys(std::vector<GradientColorKey>(9), {}), std::invalid_argument);
}

TEST(AnimationCurve, WeightedTangentsReachAsFarAsTheirWeights) {
    // Flat ends: a third of the segment on both sides is the plain spline itself.
    const AnimationCurve plain({Keyframe(0, 0), Keyframe(1, 1)});
    Keyframe a(0, 0);
    Keyframe b(1, 1);
    a.weightedMode = b.weightedMode = WeightedMode::Both;
    const AnimationCurve third({a, b});
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) EXPECT_NEAR(third.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;

    // Longer reaches hold the ends longer: slower out of the start, the middle where it was.
    a.outWeight = b.inWeight = 0.8f;
    // The keys were copied into the earlier curve, so changing a and b affects only this one. Both
    // ends reach equally far, which keeps the curve symmetric about its middle.
    const AnimationCurve heavy({a, b});
    EXPECT_LT(heavy.Evaluate(0.25f), plain.Evaluate(0.25f) - 0.02f);
    EXPECT_NEAR(heavy.Evaluate(0.5f), 0.5f, 1e-3f);
    EXPECT_GT(heavy.Evaluate(0.75f), plain.Evaluate(0.75f) + 0.02f);

    // One weighted side is enough; the other side counts as a third.
    Keyframe outOnly(0, 0);
    outOnly.weightedMode = WeightedMode::Out;
    outOnly.outWeight = 1.0f;
    EXPECT_LT(AnimationCurve({outOnly, Keyframe(1, 1)}).Evaluate(0.25f), plain.Evaluate(0.25f) - 0.01f);
    // Weights without the mode are ignored.
    Keyframe unused(0, 0);
    unused.outWeight = 1.0f;
    EXPECT_NEAR(AnimationCurve({unused, Keyframe(1, 1)}).Evaluate(0.25f), plain.Evaluate(0.25f), 1e-6f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

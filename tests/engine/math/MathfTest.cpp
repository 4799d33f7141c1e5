/*
 * Pins the scalar maths helpers to exact or nearly exact results, with the stress on edges:
 * halves, equal ends, wrap points, zero frame time and NaN. The smoothing tests run many frames in
 * a row and pass the same velocity variable back in each time, as that is where the motion's state
 * lives. The noise test samples a grid and judges range, slope and repeatability together.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

TEST(MathfTest, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Mathf::Epsilon), 1u);
    // Fails where the processor treats denormals as zero, even though the bit pattern above is
    // right.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Subtracting it leaves a bound of ordinary size unchanged.
    EXPECT_EQ(1.0f - Mathf::Epsilon, 1.0f);
}

TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2, and -0.5 gives 0 rather than
    // -1.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(MathfTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // Equal ends would divide by zero; the result is 0 whatever the value.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
    // The ends may run downwards: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
}

TEST(MathfTest, WrappingAngleAndSignHelpers) {
    // The result stays in the range from 0 up to the length even for negative input, where fmod
    // would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // The value goes up to 2 and back with a period of 4, so 5 is 1 on the way up, while 3 is 1 on
    // the way down.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Half a turn is equally far both ways, and the positive sign is chosen.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the values: 0.5 at a million is the same ratio as 5e-7 at one.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 60; ++frame) {
        // The call updates velocity through the reference, and the next frame needs it; a fresh
        // zero each time would restart the motion.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.2f, 1.0f / 30.0f);
        ASSERT_LE(value, 10.0f) << "overshoot at frame " << frame;
        ASSERT_GE(value, previous) << "went backwards at frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Within a second it is nearly there (critically damped, time constant 0.1 s).
    float v2 = 0.0f;
    float x = 0.0f;
    // One second is ten time constants, which leaves about 10 * (1 + 10) * e^-10 = 0.005 of the
    // way.
    for (int frame = 0; frame < 30; ++frame) x = Mathf::SmoothDamp(x, 10.0f, v2, 0.2f, 1.0f / 30.0f);
    EXPECT_GT(x, 9.9f);
}

TEST(MathfTest, SmoothDampClampsToMaxSpeedAndLandsOnTarget) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // The speed limit comes last, after the frame time. At 5 units per second and 0.1 s a step
        // may cover 0.5.
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 0.1f, 5.0f);
        EXPECT_LE(next - value, 5.0f * 0.1f + 1e-4f);
        value = next;
    }
    // A huge step lands exactly on the target with zero velocity instead of passing it.
    velocity = 50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.1f, 1.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampWithZeroFrameTimeChangesNothing) {
    float velocity = 3.0f;
    // With no time passed, a velocity computed by dividing by the frame time would be NaN, so the
    // old one must be kept.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, PerlinNoiseIsSmoothRepeatableAndWithinZeroToOne) {
    // low and high start at the opposite ends, so the first samples replace them.
    float low = 1.0f, high = 0.0f, steepest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 40; ++j) {
            // x runs from -3 to about 11.8 and y from 100 to about 103.5, which crosses many cell
            // edges and includes negative input.
            const float x = 0.037f * static_cast<float>(i) - 3.0f;
            const float y = 0.091f * static_cast<float>(j) + 100.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            low = std::min(low, n);
            high = std::max(high, n);
            // A step of 0.001 moves the value by little: no jumps at cell edges.
            steepest = std::max(steepest, std::abs(Mathf::PerlinNoise(x + 0.001f, y) - n));
        }
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.3f) << "it spreads over the range";
    EXPECT_GT(high, 0.7f);
    EXPECT_LT(steepest, 0.01f);
    // At whole-number coordinates the noise sits at its middle value.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(0.7f, 0.3f));
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(std::nanf(""), 1.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(0.25f, 0.5f), Mathf::PerlinNoise(256.25f, 0.5f)) << "it repeats every 256";
    // Both coordinates lie beyond the range of a 32-bit int, where a direct cast to one would be
    // undefined.
    EXPECT_GE(Mathf::PerlinNoise(3e9f, -3e9f), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine

/*
 * Tests small helpers for enums, lists, random offsets and rotations. The enum cases rely on the
 * value lists registered by PLATFORM_REFLECT_ENUM. The random cases seed the engine's shared
 * stream, call the helper, seed it again and replay the draws by hand, so the number and order of
 * draws are part of the contract. The smoothing case also depends on the engine's frame time,
 * which it sets itself and resets when done.
 */
#include "core/extensions/EnumHelper.h"
#include "core/extensions/EnumUtils.h"
#include "core/extensions/FloatMathUtils.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/QuaternionUtils.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

using quarnis::Utils::EnumClassUtils;
using quarnis::Utils::EnumUtils;
using quarnis::Utils::FloatMathUtils;
using quarnis::Utils::QuaternionUtils;
using quarnis::Vanto::Utils::Helpers::EnumHelper;

namespace {
// Three consecutive values from 0, so stepping past the last one and meeting an unlisted number
// are both easy to provoke.
enum class Difficulty { Normal = 0, Hard = 1, Hell = 2 };
PLATFORM_REFLECT_ENUM(Difficulty, Normal, Hard, Hell);

// Negative values sort after the positive ones when compared as unsigned.
enum class Signed : std::int32_t { Minus = -1, Zero = 0, One = 1 };
PLATFORM_REFLECT_ENUM(Signed, Minus, Zero, One);
} // namespace

TEST(EnumHelper, IsOneOfCandidates) {
    EXPECT_TRUE(EnumHelper::IsOneOf(Difficulty::Hard, Difficulty::Normal, Difficulty::Hard));
    // Repeated candidates are allowed and do not change the answer.
    EXPECT_FALSE(EnumHelper::IsOneOf(Difficulty::Hell, Difficulty::Normal, Difficulty::Hard, Difficulty::Normal,
                                     Difficulty::Hard));
    const std::vector<Difficulty> list{Difficulty::Hell};
    EXPECT_TRUE(EnumHelper::IsOneOf<Difficulty>(Difficulty::Hell, list));
    EXPECT_FALSE(EnumHelper::IsOneOf<Difficulty>(Difficulty::Normal, list));
}

TEST(EnumUtils, NextWrapsAroundInUnsignedOrder) {
    EXPECT_EQ(EnumUtils::Next(Difficulty::Normal), Difficulty::Hard);
    EXPECT_EQ(EnumUtils::Next(Difficulty::Hell), Difficulty::Normal);
    // A number that is not among the listed values has no successor, so the first listed value
    // comes back.
    EXPECT_EQ(EnumUtils::Next(static_cast<Difficulty>(9)), Difficulty::Normal);
    // Unsigned order: Zero, One, Minus.
    EXPECT_EQ(EnumUtils::Next(Signed::One), Signed::Minus);
    // As unsigned, -1 is the largest 32-bit number, so Minus is last and the step after it wraps
    // to the smallest, Zero.
    EXPECT_EQ(EnumUtils::Next(Signed::Minus), Signed::Zero);
    try {
        // A plain int compiles here and is refused when the call runs, so the mistake shows as an
        // exception and not as a build error.
        EnumUtils::Next(3);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(" is not an Enum"), std::string::npos);
        // A search backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with this text.
        EXPECT_EQ(std::string(e.what()).rfind("Argument ", 0), 0u);
    }
}

TEST(EnumClassUtils, RandomizeGivesListedValues) {
    std::set<Difficulty> seen;
    // The stream is not seeded here. With even draws, the chance that one of three values stays
    // unseen in 200 tries is about 3 * (2/3)^200, below 1e-34.
    for (int i = 0; i < 200; ++i) seen.insert(EnumClassUtils<Difficulty>::Randomize());
    EXPECT_EQ(seen, (std::set<Difficulty>{Difficulty::Normal, Difficulty::Hard, Difficulty::Hell}));
}

TEST(GameListExtensions, ShuffleUsesTheEngineStream) {
    engine::Random::InitState(21);
    std::vector<int> list{1, 2, 3, 4, 5};
    quarnis::Utils::ListExtensions::Shuffle(list);
    // The state is kept as well as the list: an extra or missing draw would shift later users of
    // the stream even if the order came out right.
    const auto after = engine::Random::GetState();

    // The same steps by hand: n - 1 draws.
    engine::Random::InitState(21);
    std::vector<int> expected{1, 2, 3, 4, 5};
    for (int n = 5; n > 1;) {
        // The bound is the count before it shrinks, so the last open slot can be swapped with
        // itself. For n = 5, j is 0 to 4 and the swap partner is slot 4.
        const int j = engine::Random::Range(0, n);
        --n;
        std::swap(expected[static_cast<std::size_t>(j)], expected[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::GetState(), after);
    // Sorting shows that the shuffle lost and doubled nothing, whatever order the seed gives.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(FloatMathUtils, RingOffsetDrawsRadiusThenAngle) {
    engine::Random::InitState(5);
    const engine::Vector3 offset = FloatMathUtils::RandomBetweenRadius2D(2, 3);
    // The same seed gives the same two numbers again, but they match only if the helper draws the
    // radius before the angle.
    engine::Random::InitState(5);
    const float radius = engine::Random::Range(2.0f, 3.0f);
    // The factor is pi / 180 and turns degrees into radians.
    const float angle = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    // Sine goes to x and cosine to y, so angle 0 points along +y and the angle grows towards +x.
    EXPECT_FLOAT_EQ(offset.x, radius * std::sin(angle));
    EXPECT_FLOAT_EQ(offset.y, radius * std::cos(angle));
    EXPECT_EQ(offset.z, 0.0f);
    EXPECT_NEAR(offset.Magnitude(), radius, 1e-5f);
}

TEST(QuaternionUtils, SmoothDampTakesTheShorterWayAndMoves) {
    // Clears the frame time left by earlier tests, which the first call needs to be zero.
    engine::Statics::ResetAll();
    engine::Quaternion deriv{0, 0, 0, 0};
    // No frame has passed: nothing moves.
    const engine::Quaternion still = QuaternionUtils::SmoothDamp(
        engine::Quaternion::Identity(), engine::Quaternion::AngleAxis(90, {0, 1, 0}), deriv, 0.1f);
    EXPECT_EQ(still.w, 1.0f);

    engine::detail::TimeControl::BeginFrame(0.02f);
    // Towards the negated current rotation: the same orientation, so it stays put.
    const engine::Quaternion negated{-0.0f, -0.0f, -0.0f, -1.0f};
    // q and -q describe one rotation. Without a sign flip towards the nearer of the two, the
    // components would pass through zero on the way to -1.
    const engine::Quaternion same = QuaternionUtils::SmoothDamp(engine::Quaternion::Identity(), negated, deriv, 0.1f);
    EXPECT_FLOAT_EQ(same.w, 1.0f);
    EXPECT_EQ(deriv.x, 0.0f);

    const engine::Quaternion target = engine::Quaternion::AngleAxis(90, {0, 1, 0});
    engine::Quaternion current = engine::Quaternion::Identity();
    float previous = engine::Quaternion::Angle(current, target);
    for (int i = 0; i < 30; ++i) {
        // The derivative is carried from call to call as the motion's speed. Thirty steps of 0.02
        // s make 0.6 s, six times the smoothing time, enough to come within 5 degrees.
        current = QuaternionUtils::SmoothDamp(current, target, deriv, 0.1f);
        const float angle = engine::Quaternion::Angle(current, target);
        // The angle may not grow from step to step; the small allowance covers float rounding.
        ASSERT_LE(angle, previous + 1e-3f);
        previous = angle;
    }
    EXPECT_LT(previous, 5.0f);
    // Components smoothed one by one leave the unit sphere, so the result has to be normalised to
    // remain a rotation.
    EXPECT_NEAR(engine::Vector4(current.x, current.y, current.z, current.w).Magnitude(), 1.0f, 1e-5f);
    engine::Statics::ResetAll();
}

TEST(QuaternionUtils, AngularVelocityRoundTripsAndIntegrates) {
    const engine::Quaternion q = engine::Quaternion::AngleAxis(30, {1, 0, 0});
    const engine::Vector3 w{0.5f, -1.0f, 2.0f};
    // The two conversions are inverses at a given rotation, so the same q must go into both.
    const engine::Vector3 back = QuaternionUtils::DerivToAngVel(q, QuaternionUtils::AngVelToDeriv(q, w));
    EXPECT_NEAR(back.x, w.x, 1e-5f);
    EXPECT_NEAR(back.y, w.y, 1e-5f);
    EXPECT_NEAR(back.z, w.z, 1e-5f);

    EXPECT_EQ(QuaternionUtils::IntegrateRotation(q, w, 0).x, q.x);
    // Spinning at 90 degrees a second about y for one second in small steps.
    engine::Quaternion r = engine::Quaternion::Identity();
    for (int i = 0; i < 1000; ++i) r = QuaternionUtils::IntegrateRotation(r, {0, 1.5707964f, 0}, 0.001f);
    // 1000 steps of 0.001 s at pi / 2 radians a second make a quarter turn; half a degree is left
    // for the error that the steps add up.
    EXPECT_NEAR(engine::Quaternion::Angle(r, engine::Quaternion::AngleAxis(90, {0, 1, 0})), 0.0f, 0.5f);
}

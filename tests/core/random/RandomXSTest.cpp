/*
 * Checks a 32-bit xorshift generator against a separate copy of its step. A draw is computed from
 * the state held before the step, so a test can pick a state, predict the value and compare the
 * new state. Zero is not allowed as a state because xorshift maps it to itself; a zero seed is
 * replaced by the default.
 */
#include "core/random/RandomXS.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <stdexcept>

using quarnis::Vanto::Utils::Helpers::Random::RandomXS;

namespace {
constexpr const char* kZeroSeed = "[RandomXS] Seed must be non-zero, applying default seed";

// Each line works on the result of the one before, so the order of the shifts matters. From 1 the
// steps give 0x2001, again 0x2001, and then 0x42021.
std::uint32_t XorShift(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}
} // namespace

TEST(RandomXS, ZeroSeedLogsOnceAndFallsBackToTheDefaultStream) {
    engine::LogCapture log;
    RandomXS zero(0u);
    EXPECT_EQ(log.Count(kZeroSeed), 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);

    // The default seed is written out as a number, so changing the constant fails here even though
    // zero and DefaultSeed would still agree.
    RandomXS reference(0x6E624EB7u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(zero.NextUInt(), reference.NextUInt());
    EXPECT_EQ(log.Entries().size(), 1u);

    zero.InitState(0);
    EXPECT_EQ(log.Count(kZeroSeed), 2u);
    EXPECT_EQ(zero.CurrentState(), RandomXS::DefaultSeed);
}

TEST(RandomXS, FactoriesAndDefaultConstructorNeverLog) {
    engine::LogCapture log;
    EXPECT_EQ(RandomXS().CurrentState(), RandomXS::DefaultSeed);
    EXPECT_EQ(RandomXS::GetNewWithDefaultSeed().CurrentState(), RandomXS::DefaultSeed);
    EXPECT_EQ(RandomXS::GetNewWithZeroCheck(0).CurrentState(), RandomXS::DefaultSeed);
    // The conversion to unsigned wraps, so -1 becomes the state with all bits set.
    EXPECT_EQ(RandomXS::GetNewWithZeroCheck(-1).CurrentState(), 0xFFFFFFFFu);
    EXPECT_NE(RandomXS::GetNewWithTimeSeed().CurrentState(), 0u);
    // Two generators made one right after the other must still get different seeds.
    EXPECT_NE(RandomXS::GetNewWithTimeSeed().CurrentState(), RandomXS::GetNewWithTimeSeed().CurrentState());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(RandomXS, DrawsComeFromTheStateBeforeTheStep) {
    RandomXS r(1u);
    EXPECT_EQ(r.NextFloat(), 0.0f); // 1 >> 9 is 0
    EXPECT_EQ(r.CurrentState(), 0x00042021u);

    const std::uint32_t s = 0xC0000001u;
    RandomXS b(s);
    EXPECT_TRUE(b.NextBool()); // lowest bit
    EXPECT_EQ(b.CurrentState(), XorShift(s));
    RandomXS u(s);
    // The state is not zero, so subtracting 1 maps it to 0 up to 2^32 - 2.
    EXPECT_EQ(u.NextUInt(), s - 1);
    RandomXS m(s);
    // Scales the 32-bit state to the bound by multiplying and keeping the upper half: three
    // quarters of the range times 10 is 7.5, which gives 7.
    EXPECT_EQ(m.NextInt(10), static_cast<int>((std::uint64_t{s} * 10) >> 32));
    RandomXS f(s);
    EXPECT_EQ(f.NextFloat(10.0f, 20.0f), 17.5f); // s >> 9 = 0x600000: 1.75 - 1
}

TEST(RandomXS, BoundsOfTheWideDraws) {
    RandomXS top(0xFFFFFFFFu);
    EXPECT_EQ(top.NextInt(), 0x7FFFFFFE); // never 2^31 - 1
    RandomXS topU(0xFFFFFFFFu);
    EXPECT_EQ(topU.NextUInt(), 0xFFFFFFFEu); // never 2^32 - 1
    RandomXS topF(0xFFFFFFFFu);
    EXPECT_LT(topF.NextFloat(), 1.0f);
    RandomXS d(0xFFFFFFFFu);
    const double x = d.NextDouble();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
}

TEST(RandomXS, NextDoubleUsesTwoSteps) {
    const std::uint32_t s0 = 12345u;
    const std::uint32_t s1 = XorShift(s0);
    RandomXS r(s0);
    const double x = r.NextDouble();
    EXPECT_EQ(r.CurrentState(), XorShift(s1));
    // The high word takes the exponent of 1.0 and the top 20 bits of the first state. The low word
    // mixes the remaining 12 bits of that state into the second. The value lies in [1, 2), and
    // subtracting 1 brings it to [0, 1).
    const std::uint64_t bits = (std::uint64_t{0x3FF00000u | (s0 >> 12)} << 32) | (s1 ^ (s0 << 20));
    EXPECT_EQ(x, std::bit_cast<double>(bits) - 1.0);
}

TEST(RandomXS, RangesAreHalfOpenAndEqualBoundsStillAdvance) {
    RandomXS r(99u);
    const std::uint32_t before = r.CurrentState();
    // Equal bounds still cost a step, so the number of steps does not depend on the range asked
    // for.
    EXPECT_EQ(r.NextInt(5, 5), 5);
    EXPECT_NE(r.CurrentState(), before);
    EXPECT_EQ(r.NextInt(0), 0);
    EXPECT_EQ(r.NextUInt(7u, 7u), 7u);
    for (int i = 0; i < 2000; ++i) {
        const int v = r.NextInt(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
    }
    // The full int range must not overflow in the width computation.
    RandomXS top(0xFFFFFFFFu);
    // The width is 2^32 - 1, which does not fit in an int. The highest state must land on the last
    // value below max.
    EXPECT_EQ(top.NextInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max() - 1);
}

TEST(RandomXS, ArgumentErrorsLeaveTheStateAlone) {
    RandomXS r(7u);
    const std::uint32_t before = r.CurrentState();
    // Caught by hand because the message is compared as well as the type.
    try {
        r.NextInt(-1);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "max must be positive");
    }
    try {
        r.NextInt(3, 1);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "min must be less than or equal to max");
    }
    EXPECT_THROW(r.NextUInt(3u, 1u), std::invalid_argument);
    // Arguments are checked before the step, so a rejected call does not shift the stream.
    EXPECT_EQ(r.CurrentState(), before);
}

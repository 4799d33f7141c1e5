/*
 * Checks the static generator Random, whose four-word state is shared by all draws. Tests
 * therefore start from a reset, a seed or a saved state, and compare whole sequences to show that
 * a state fully decides what follows. Integer ranges leave out their second bound, while float
 * ranges can reach both.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }

    // Moves the shared state on by count draws. The wide range makes it very unlikely that two
    // different sequences look equal.
    static std::vector<int> Draw(int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000000));
        return values;
    }
};

TEST_F(RandomTest, InitStateSeedsTheFourWordsInTheMersenneWay) {
    Random::InitState(1);
    const Random::State s = Random::GetState();
    EXPECT_EQ(s.s0, 1u);
    // Each word is the one before times 1812433253 plus 1, modulo 2^32; for seed 1 that is
    // 1812433253 + 1.
    EXPECT_EQ(s.s1, 1812433254u);
    EXPECT_EQ(s.s2, 1812433254u * 1812433253u + 1u);
    EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);
    // A negative seed is taken by its bits, so -1 becomes the largest unsigned value.
    Random::InitState(-1);
    EXPECT_EQ(Random::GetState().s0, 0xFFFFFFFFu);
}

TEST_F(RandomTest, SameSeedSameSequenceAndResetReturnsToTheDefault) {
    Random::InitState(42);
    const std::vector<int> first = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(43);
    EXPECT_NE(Draw(20), first);

    Statics::ResetAll();
    const std::vector<int> afterReset = Draw(10);
    Random::InitState(Random::DefaultSeed);
    EXPECT_EQ(Draw(10), afterReset);
}

TEST_F(RandomTest, SavedStateReproducesTheSequence) {
    Draw(5);
    const Random::State saved = Random::GetState();
    const std::vector<int> ints = Draw(10);
    const float f = Random::Value();
    Random::SetState(saved);
    EXPECT_EQ(Draw(10), ints);
    EXPECT_EQ(Random::Value(), f);
    // The draws have moved the state on; without this check a generator that stood still would
    // pass.
    EXPECT_NE(Random::GetState(), saved);
}

TEST_F(RandomTest, IntRangeIsHalfOpen) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // All of -2, -1, 0, 1 and 2 must turn up.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random::Range(0, 1), 0);
}

TEST_F(RandomTest, EqualBoundsGiveMinAndReversedBoundsKeepTheFirstIncluded) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-7, -7), -7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // With reversed bounds the first is still included and the second left out, giving 1 to 3.
        const int v = Random::Range(3, 0);
        ASSERT_GT(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(RandomTest, IntRangeCoversTheWholeIntSpanWithoutOverflow) {
    for (int i = 0; i < 1000; ++i) {
        // The distance between these bounds is 2^32 - 1, too large for an int, so it has to be
        // computed in a wider or unsigned type.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatDrawsReachBothEnds) {
    // s0 = 0 makes the next word s3 ^ (s3 >> 19); these states force its low 23 bits.
    const Random::State toOne{0, 1, 2, 0x7FFFF0u};
    const Random::State toZero{0, 1, 2, 0};
    Random::SetState(toOne);
    EXPECT_EQ(Random::Value(), 1.0f);
    // Every draw changes the state, so it is set again before each one.
    Random::SetState(toOne);
    EXPECT_EQ(Random::Range(-3.5f, 7.25f), 7.25f);
    Random::SetState(toZero);
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(toZero);
    EXPECT_EQ(Random::Range(-3.5f, 7.25f), -3.5f);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, UnitShapes) {
    for (int i = 0; i < 500; ++i) {
        // The small margins allow for float rounding.
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine

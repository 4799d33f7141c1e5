/*
 * Pins down the arithmetic, equality and ordering that Operator gives int, float and double.
 * Integer results wrap where plain C++ signed overflow would be undefined, and a zero divisor
 * throws; floating results follow IEEE 754 and give infinity or NaN instead. Equality and ordering
 * are separate rules for floating types, and they disagree on NaN.
 */
#include "core/variables/Operators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using quarnis::Operator;

TEST(Operator, IntegerArithmeticWrapsAndTruncates) {
    EXPECT_EQ(Operator::Add<int>(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::min());
    EXPECT_EQ(Operator::Subtract<int>(std::numeric_limits<int>::min(), 1), std::numeric_limits<int>::max());
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(Operator::Multiply<int>(65536, 65536), 0);
    // -3.5 is cut toward zero to -3; rounding down would give -4.
    EXPECT_EQ(Operator::Divide<int>(-7, 2), -3);
    EXPECT_EQ(Operator::Divide<int>(7, -2), -3);
    // The true quotient, 2147483648, is one past the largest int. Plain C++ division is undefined
    // for this pair, so the wrap back to the minimum is a promise of Operator, not of the
    // language.
    EXPECT_EQ(Operator::Divide<int>(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    EXPECT_EQ(Operator::One<int>(), 1);
    EXPECT_EQ(Operator::Zero<int>(), 0);
    EXPECT_TRUE(Operator::Equals<int>(3, 3));
    EXPECT_EQ(Operator::CompareTo<int>(2, 5), -1);
    EXPECT_EQ(Operator::CompareTo<int>(5, 2), 1);
    EXPECT_EQ(Operator::CompareTo<int>(5, 5), 0);
}

// An integer zero divisor is a reported error, not a trap that ends the process.
TEST(Operator, IntegerDivisionByZeroThrows) {
    EXPECT_THROW(Operator::Divide<int>(1, 0), std::domain_error);
    EXPECT_THROW(Operator::Divide<int>(std::numeric_limits<int>::min(), 0), std::domain_error);
}

TEST(Operator, FloatingDivisionFollowsIeee) {
    // The int arguments become float before the division, so this is 1.0f / 0.0f and not an
    // integer division by zero.
    EXPECT_EQ(Operator::Divide<float>(1, 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Operator::Divide<double>(-1, 0), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Operator::Divide<float>(0, 0)));
    EXPECT_EQ(Operator::Zero<double>(), 0.0);
    EXPECT_EQ(Operator::One<float>(), 1.0f);
    EXPECT_EQ(Operator::Multiply<double>(1.5, 4), 6.0);
}

TEST(Operator, FloatingAddAndSubtractFollowIeee) {
    EXPECT_EQ(Operator::Add<float>(1.5f, 2.25f), 3.75f);
    EXPECT_EQ(Operator::Subtract<float>(1.5f, 2.25f), -0.75f);
    EXPECT_EQ(Operator::Add<double>(0.5, -2.0), -1.5);
    EXPECT_EQ(Operator::Subtract<double>(0.5, -2.0), 2.5);
    // No wrapping: past the largest value is infinity.
    EXPECT_EQ(Operator::Add<float>(std::numeric_limits<float>::max(), std::numeric_limits<float>::max()),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(Operator::Subtract<double>(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()),
              -std::numeric_limits<double>::infinity());
}

TEST(Operator, FloatingEqualityIsAnExactlyZeroDifference) {
    const double inf = std::numeric_limits<double>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Operator::Equals<double>(0.1 + 0.2, 0.3));
    EXPECT_TRUE(Operator::Equals<double>(0.0, -0.0));
    EXPECT_TRUE(Operator::Equals<float>(0.25f, 0.25f));
    // Infinity minus infinity is NaN, not zero, so equal infinities count as different, unlike
    // with ==.
    EXPECT_FALSE(Operator::Equals<double>(inf, inf));
    EXPECT_FALSE(Operator::Equals<float>(nan, nan));
    EXPECT_FALSE(Operator::Equals<float>(nan, 1.0f));
    // The smallest subnormal difference is already unequal.
    EXPECT_FALSE(Operator::Equals<float>(std::numeric_limits<float>::denorm_min(), 0.0f));
}

// CompareTo treats NaN as equal to itself and below the numbers tried here, which gives a
// consistent order; Equals says false for the same NaN pair.
TEST(Operator, FloatingOrderPutsNaNBelowNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double dnan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        float a, b;
        int expected;
    };
    for (const Case c :
         {Case{nan, 1, -1}, Case{1, nan, 1}, Case{nan, nan, 0}, Case{1, 2, -1}, Case{2, 1, 1}, Case{-0.0f, 0.0f, 0}}) {
        EXPECT_EQ(Operator::CompareTo<float>(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(Operator::CompareTo<double>(dnan, 1), -1);
    EXPECT_EQ(Operator::CompareTo<double>(dnan, dnan), 0);
}

TEST(Operator, EachTypeHasOneTable) {
    EXPECT_EQ(&quarnis::TypedOperator<float>::OperatorBundle(), &quarnis::TypedOperator<float>::OperatorBundle());
    EXPECT_NE(dynamic_cast<const quarnis::DoubleOperatorBundle*>(&quarnis::TypedOperator<double>::OperatorBundle()),
              nullptr);
}

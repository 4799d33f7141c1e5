/*
 * Pins the arithmetic of Fixed64, a signed 64-bit fixed-point number with 32 fraction bits, down
 * to the raw integer where rounding matters. The tests move from saturating operators through
 * rounding and remainders to conversions, text and mathematical functions, and end with the JSON
 * form written by Fixed64Converter. Results that must be exact are compared with EXPECT_EQ,
 * approximated ones against the standard library with a tolerance.
 */
#include "core/data/Fixed64.h"
#include "core/data/Fixed64Converter.h"

#include "base/json/JsonException.h"
#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

using quarnis::Vanto::DataStructures::Fixed64;
using quarnis::Vanto::DataStructures::Fixed64Converter;

namespace {
// Exact when the fraction fits into 32 bits, as for 1.5 or -0.25; other values, such as one third,
// are cut toward zero.
Fixed64 F(double v) { return Fixed64::FromDouble(v); }
// Takes the stored integer as it is, so Raw(1) is the smallest step, 2^-32, and not the number
// one.
Fixed64 Raw(std::int64_t raw) { return Fixed64::FromRaw(raw); }
} // namespace

TEST(Fixed64, ArithmeticSaturatesAtTheEnds) {
    EXPECT_EQ(Fixed64::MaxValue + Fixed64::One, Fixed64::MaxValue);
    EXPECT_EQ(Fixed64::MinValue - Fixed64::One, Fixed64::MinValue);
    // The range has one more negative than positive raw value, so MinValue has no exact opposite
    // and its negation stops at MaxValue.
    EXPECT_EQ(-Fixed64::MinValue, Fixed64::MaxValue);
    EXPECT_EQ(Fixed64::Abs(Fixed64::MinValue), Fixed64::MaxValue);
    // The fast form does not saturate: negating the lowest raw value wraps back to itself, so the
    // result can still be negative.
    EXPECT_EQ(Fixed64::FastAbs(Fixed64::MinValue), Fixed64::MinValue);
    EXPECT_EQ(Fixed64::FastAdd(Fixed64::MaxValue, Raw(1)), Fixed64::MinValue); // wraps
    EXPECT_EQ(Fixed64::One.RawValue(), 4294967296);
}

TEST(Fixed64, MultiplicationAndDivisionTable) {
    struct Case {
        Fixed64 x, y, product;
    };
    // The sign of the true product decides at which end it saturates. 46341 * 46341 is 2147488281,
    // just above the limit of 2147483648.
    const Case products[] = {
        {Fixed64(-2), Fixed64(3), Fixed64(-6)},
        {Fixed64::MaxValue, Fixed64(2), Fixed64::MaxValue},
        {Fixed64::MaxValue, Fixed64(-2), Fixed64::MinValue},
        {Fixed64::MinValue, Fixed64(2), Fixed64::MinValue},
        {Fixed64::MinValue, Fixed64(-2), Fixed64::MaxValue},
        {F(1.5), F(-0.5), F(-0.75)},
        {F(0.5), F(0.5), F(0.25)},
        {Fixed64(46341), Fixed64(46341), Fixed64::MaxValue}, // just over 2^31
    };
    for (const Case& c : products) {
        EXPECT_EQ((c.x * c.y).RawValue(), c.product.RawValue()) << c.x.ToString() << " * " << c.y.ToString();
    }
    // 2^32 / 3 is 1431655765.33, and the rest is cut.
    EXPECT_EQ((Fixed64::One / Fixed64(3)).RawValue(), 1431655765);
    EXPECT_EQ(Fixed64(-7) / Fixed64(2), F(-3.5));
    EXPECT_EQ(Fixed64::MaxValue / F(0.5), Fixed64::MaxValue);
    // The dividend is one raw step above MinValue; dividing by one half doubles it out of range,
    // so the result stops at the lower end.
    EXPECT_EQ(-Fixed64::MaxValue / F(0.5), Fixed64::MinValue);
    EXPECT_THROW(Fixed64::One / Fixed64::Zero, std::domain_error);
}

TEST(Fixed64, RoundingTable) {
    struct Case {
        double v;
        double floor, ceiling, round;
    };
    // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and both -1.5 and -2.5 give
    // -2. Floor goes toward minus infinity, so -0.25 becomes -1.
    const Case cases[] = {
        {-1.5, -2, -1, -2}, {1.25, 1, 2, 1}, {2.5, 2, 3, 2},    {3.5, 3, 4, 4},
        {-2.5, -3, -2, -2}, {2.6, 2, 3, 3},  {-0.25, -1, 0, 0}, {7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fixed64::Floor(F(c.v)), F(c.floor)) << c.v;
        EXPECT_EQ(Fixed64::Ceiling(F(c.v)), F(c.ceiling)) << c.v;
        EXPECT_EQ(Fixed64::Round(F(c.v)), F(c.round)) << c.v;
    }
    // The next whole number above MaxValue cannot be represented, so Ceiling saturates and does
    // not wrap to the negative end.
    EXPECT_EQ(Fixed64::Ceiling(Fixed64::MaxValue), Fixed64::MaxValue);
    // The cast to an integer floors as well: -1.5 becomes -2, where casting a double would give
    // -1.
    EXPECT_EQ(static_cast<std::int64_t>(F(-1.5)), -2);
}

TEST(Fixed64, RemainderKeepsTheSignOfTheDividend) {
    // -7 is -2 * 3 - 1, so the rest is -1. Flipping the sign of the divisor leaves the sign of the
    // rest alone.
    EXPECT_EQ(Fixed64(-7) % Fixed64(3), Fixed64(-1));
    EXPECT_EQ(Fixed64(7) % Fixed64(-3), Fixed64(1));
    // The lowest 64-bit integer % -1 is undefined in C++ because the quotient overflows, although
    // the mathematical rest is zero.
    EXPECT_EQ(Fixed64::MinValue % Raw(-1), Fixed64::Zero);
    EXPECT_THROW(Fixed64::One % Fixed64::Zero, std::domain_error);
}

TEST(Fixed64, ConversionsAndText) {
    EXPECT_EQ(Fixed64::FromLong((std::int64_t{1} << 32) + 5), Fixed64(5)); // only the low 32 bits
    EXPECT_EQ(Fixed64::FromFloat(-0.75f), F(-0.75));
    EXPECT_EQ(F(1.0 / 3.0).RawValue(), 1431655765); // truncated toward zero
    EXPECT_EQ(static_cast<double>(F(-2.25)), -2.25);
    // Both halves of the raw value enter the hash: the whole part 1 and the fraction bits 2
    // combine to 3.
    EXPECT_EQ(Raw((std::int64_t{1} << 32) | 2).GetHashCode(), 3);
    EXPECT_EQ(Fixed64::FromThousands(1500), F(1.5));
    // With the bounds given in reverse, the first bound is the result: 5 lies below 10 and becomes
    // 10.
    EXPECT_EQ(Fixed64::Clamp(Fixed64(5), Fixed64(10), Fixed64(0)), Fixed64(10));

    struct Case {
        Fixed64 v;
        const char* text;
    };
    // The text has at most ten decimals, rounded at the last one and without trailing zeros. Raw
    // 4294967295 is about 0.99999999977 and is written as 0.9999999998; a whole number gets no
    // point at all.
    const Case texts[] = {{F(1.5), "1.5"},
                          {F(-0.25), "-0.25"},
                          {Fixed64(2), "2"},
                          {Fixed64::One / Fixed64(3), "0.3333333333"},
                          {Fixed64::MinValue, "-2147483648"},
                          {Raw(1), "0.0000000002"},
                          {Raw(-1), "-0.0000000002"},
                          {Raw(4294967295), "0.9999999998"}};
    for (const Case& c : texts) EXPECT_EQ(c.v.ToString(), c.text) << c.v.RawValue();
}

TEST(Fixed64, FunctionsAndTheirErrors) {
    EXPECT_EQ(Fixed64::Sqrt(Fixed64(4)), Fixed64(2));
    EXPECT_NEAR(static_cast<double>(Fixed64::Sqrt(Fixed64(2))), std::sqrt(2.0), 1e-9);
    // The root of a number near the upper end of the range, about 44721.36, gets a wider tolerance
    // than the root of 2.
    EXPECT_NEAR(static_cast<double>(Fixed64::Sqrt(Fixed64(2000000000))), std::sqrt(2e9), 1e-6);
    // EXPECT_THROW could not look at the message, so the error is caught by hand; ADD_FAILURE
    // covers the case that nothing is thrown.
    try {
        Fixed64::Sqrt(Fixed64(-1));
        ADD_FAILURE() << "Sqrt(-1) did not throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Negative value passed to Sqrt");
    }
    // Powers of two must come out exact in Log2, while other logarithms are held to a tolerance.
    EXPECT_EQ(Fixed64::Log2(Fixed64(8)), Fixed64(3));
    EXPECT_EQ(Fixed64::Log2(F(0.25)), Fixed64(-2));
    EXPECT_THROW(Fixed64::Log2(Fixed64::Zero), std::out_of_range);
    EXPECT_NEAR(static_cast<double>(Fixed64::Ln(Fixed64(10))), std::log(10.0), 1e-8);
    EXPECT_EQ(Fixed64::Pow2(Fixed64::One), Fixed64(2));
    EXPECT_EQ(Fixed64::Pow2(-Fixed64::One), F(0.5));
    EXPECT_NEAR(static_cast<double>(Fixed64::Pow2(F(3.5))), std::pow(2.0, 3.5), 1e-7);
    // 2^40 is far above the range, so Pow2 saturates like the operators and does not throw.
    EXPECT_EQ(Fixed64::Pow2(Fixed64(40)), Fixed64::MaxValue);
    EXPECT_NEAR(static_cast<double>(Fixed64::Pow(Fixed64(3), Fixed64(4))), 81.0, 1e-5);
    EXPECT_EQ(Fixed64::Pow(Fixed64::Zero, Fixed64(2)), Fixed64::Zero);
    EXPECT_EQ(Fixed64::Pow(Fixed64(5), Fixed64::Zero), Fixed64::One);
    // Zero to a negative power is a division by zero and so gives the same error type as
    // operator/, not the out_of_range that Sqrt, Log2 and Acos use.
    EXPECT_THROW(Fixed64::Pow(Fixed64::Zero, Fixed64(-1)), std::domain_error);

    EXPECT_NEAR(static_cast<double>(Fixed64::Atan(Fixed64::One)), std::atan(1.0), 1e-8);
    EXPECT_NEAR(static_cast<double>(Fixed64::Atan(Fixed64(-4))), std::atan(-4.0), 1e-8);
    // On the vertical axis y / x does not exist, so this case must give the constant exactly and
    // not an approximation.
    EXPECT_EQ(Fixed64::Atan2(Fixed64(-1), Fixed64::Zero), -Fixed64::PiOver2);
    // The fast approximation is good to about 0.005 radians.
    EXPECT_NEAR(static_cast<double>(Fixed64::Atan2(Fixed64(1), Fixed64(-1))), std::atan2(1.0, -1.0), 0.006);
    EXPECT_NEAR(static_cast<double>(Fixed64::Atan2(Fixed64(-3), Fixed64(1))), std::atan2(-3.0, 1.0), 0.006);
    EXPECT_EQ(Fixed64::Acos(Fixed64::Zero), Fixed64::PiOver2);
    EXPECT_NEAR(static_cast<double>(Fixed64::Acos(F(-0.5))), std::acos(-0.5), 1e-7);
    EXPECT_THROW(Fixed64::Acos(F(1.5)), std::out_of_range);
}

// A raw value can need more than the 53 bits that a JSON reader based on double keeps exactly; as
// a string it survives unchanged.
TEST(Fixed64, JsonFormIsTheRawValueAsAString) {
    base::json::JsonSerializer serializer;
    serializer.Converters().Add(std::make_shared<Fixed64Converter>());
    EXPECT_EQ(serializer.Serialize(Fixed64::One), "\"4294967296\"");
    EXPECT_EQ(serializer.Deserialize<Fixed64>("\"4294967296\""), Fixed64::One);
    EXPECT_EQ(serializer.Deserialize<Fixed64>("\"-9223372036854775808\""), Fixed64::MinValue);
    // A bare number, a decimal text and null are all refused: the reader wants a string that holds
    // the raw integer, so "1.5" does not mean one and a half.
    EXPECT_THROW(serializer.Deserialize<Fixed64>("4294967296"), base::json::JsonSerializationException);
    EXPECT_THROW(serializer.Deserialize<Fixed64>("\"1.5\""), base::json::JsonSerializationException);
    EXPECT_THROW(serializer.Deserialize<Fixed64>("null"), base::json::JsonSerializationException);
}

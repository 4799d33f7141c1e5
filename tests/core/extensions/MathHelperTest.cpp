/*
 * Tests the numeric helpers: rounding, digits, modulo, limits, angle ranges, vectors, list
 * filtering and bit reinterpretation. The functions are independent of one another and keep no
 * state, so most cases are plain tables of input and expected result. The weight lies on the
 * edges: ties, negative numbers, the smallest int, empty input, bounds that are equal or swapped,
 * and arguments that are refused with an exception.
 */
#include "core/extensions/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using quarnis::Vanto::Utils::Helpers::MathHelper;
using Mode = MathHelper::RoundingMode;

TEST(MathHelper, NearestRoundsHalvesToEven) {
    struct Case {
        double value, expected;
    };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and flooring would give
    // 1. The last value is 2^52 + 1, where doubles have no fraction left and adding 0.5 would move
    // it to the next even number.
    for (const Case c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-3.5, -4}, Case{2.4999, 2}, Case{0.5, 0}, Case{-0.6, -1},
          Case{1.5000001, 2}, Case{0.49999999999999994, 0}, Case{4503599627370497.0, 4503599627370497.0}}) {
        EXPECT_EQ(MathHelper::Round(c.value, Mode::Nearest), c.expected) << c.value;
    }
    EXPECT_EQ(MathHelper::Round(2.5f, Mode::Nearest), 2.0f);
    EXPECT_EQ(MathHelper::Round(-1.2, Mode::Floor), -2.0);
    EXPECT_EQ(MathHelper::Round(-1.8f, Mode::Ceil), -1.0f);
    EXPECT_EQ(MathHelper::RoundToInt(0.5f, Mode::Nearest), 0);
    EXPECT_EQ(MathHelper::RoundToInt(1.5, Mode::Nearest), 2);
    EXPECT_EQ(MathHelper::RoundToInt(-0.5f, Mode::Floor), -1);
    // 5 * 0.5 = 2.5, a tie that goes to the even 2, while Ceil takes it to 3.
    EXPECT_EQ(MathHelper::MultiplyAndRound(5, 0.5f, Mode::Nearest), 2);
    EXPECT_EQ(MathHelper::MultiplyAndRound(5, 0.5f, Mode::Ceil), 3);
}

TEST(MathHelper, RoundingErrors) {
    try {
        // The cast makes a mode that the enum does not name. It must be refused, and the message
        // carries both the parameter and the number.
        MathHelper::Round(1.0, static_cast<Mode>(7));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("roundingMode"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
    // Beyond 2147483647 the conversion to int would be undefined in C++, as it is for NaN, so both
    // are refused before the cast.
    EXPECT_THROW(MathHelper::RoundToInt(3e9, Mode::Floor), std::overflow_error);
    EXPECT_THROW(MathHelper::RoundToInt(std::nanf(""), Mode::Nearest), std::overflow_error);
    // The smallest int itself still fits; the range check must include its lower end.
    EXPECT_EQ(MathHelper::RoundToInt(-2147483648.0, Mode::Floor), std::numeric_limits<int>::min());
}

TEST(MathHelper, RoundToNearestTens) {
    EXPECT_EQ(MathHelper::RoundToNearest(14, 10), 10);
    // A tie goes up: 15 lies midway between 10 and 20 and becomes 20.
    EXPECT_EQ(MathHelper::RoundToNearest(15, 10), 20);
    EXPECT_EQ(MathHelper::RoundToNearest(-14, 10), 0);
    EXPECT_EQ(MathHelper::RoundToNearest(149, 100), 100);
    // One value for each way to miss the rule: not a multiple of 10, zero, and negative.
    for (const int nearest : {5, 0, -10}) {
        try {
            MathHelper::RoundToNearest(14, nearest);
            FAIL() << nearest;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Must round to a positive multiple of 10");
        }
    }
}

TEST(MathHelper, LeadingDigitsAndDigitCount) {
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(12345, 2, Mode::Floor), 12000);
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(12500, 2, Mode::Floor), 13000);
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(7.5, 2, Mode::Nearest), 8);
    EXPECT_EQ(MathHelper::RoundToXLeadingDigits(-12500, 2, Mode::Floor), -13000);
    EXPECT_EQ(MathHelper::CountDigits(999), 3);
    // The sign is not counted as a digit.
    EXPECT_EQ(MathHelper::CountDigits(-1000), 4);
    EXPECT_EQ(MathHelper::CountDigits(1), 1);
    // Zero is refused rather than counted as one digit, so a caller that may hold zero has to test
    // for it first.
    EXPECT_THROW(MathHelper::CountDigits(0), std::domain_error);
}

TEST(MathHelper, ModuloPowersAndAverages) {
    EXPECT_EQ(MathHelper::PositiveModulo(-1, 5), 4);
    EXPECT_EQ(MathHelper::PositiveModulo(3, -5), 3);
    EXPECT_EQ(MathHelper::PositiveModulo(10, 5), 0);
    // In C++ the smallest int % -1 is undefined because the matching quotient overflows, and it
    // stops the program on common processors. This pair needs its own path.
    EXPECT_EQ(MathHelper::PositiveModulo(std::numeric_limits<int>::min(), -1), 0);
    EXPECT_THROW(MathHelper::PositiveModulo(1, 0), std::domain_error);
    EXPECT_FLOAT_EQ(MathHelper::PositiveModulo(-1.5f, 5.0f), 3.5f);
    // The float form takes the sign of the divisor: 3 - 5 = -2. The int form above gives 3 for the
    // same numbers, so the two are not interchangeable.
    EXPECT_FLOAT_EQ(MathHelper::PositiveModulo(3.0f, -5.0f), -2.0f);

    EXPECT_FALSE(MathHelper::IsPowerOfTwo(0));
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(64));
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(1));
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(96));
    // The smallest int has exactly one bit set and would pass a pure bit test; it is excluded
    // because it is not positive.
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(std::numeric_limits<int>::min()));

    EXPECT_FLOAT_EQ(MathHelper::Average({1, 2, 6}), 3.0f);
    // An empty list has no mean and gives NaN instead of throwing, so the result has to be tested
    // before use.
    EXPECT_TRUE(std::isnan(MathHelper::Average({})));
}

TEST(MathHelper, LimitsAndSaturation) {
    EXPECT_EQ(MathHelper::Saturate(-0.5f), 0.0f);
    EXPECT_EQ(MathHelper::Saturate(1.5f), 1.0f);
    EXPECT_EQ(MathHelper::Saturate(0.25f), 0.25f);
    EXPECT_EQ(MathHelper::Limit(5, 0, 3), 3);
    EXPECT_EQ(MathHelper::Limit(-1, 0, 3), 0);
    EXPECT_EQ(MathHelper::Limit(2.0, 5.0, 1.0), 5.0); // the minimum is tested first
    EXPECT_EQ(MathHelper::Limit(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_TRUE(MathHelper::IsOutsideLimit(1.1f, 0, 1));
    // A value equal to the bound counts as inside, unlike in the angle version below.
    EXPECT_FALSE(MathHelper::IsOutsideLimit(1.0f, 0, 1));
    EXPECT_EQ(MathHelper::Min(std::int64_t{3}, std::int64_t{-4}), -4);
    EXPECT_EQ(MathHelper::Max(3, 9), 9);
}

TEST(MathHelper, AngleRanges) {
    struct Case {
        float value, min, max, limited;
        bool outside;
    };
    // 300 to 60 runs through 0, leaving a gap from 60 to 300 with its middle at 180. 200 is nearer
    // to 300 and 100 nearer to 60, while the tie at 180 goes to the maximum. A value on a bound,
    // such as 300, is reported as outside although limiting leaves it unchanged.
    for (const Case c : {Case{10, 300, 60, 10, false}, Case{200, 300, 60, 300, true}, Case{100, 300, 60, 60, true},
                         Case{180, 300, 60, 60, true}, Case{300, 300, 60, 300, true}, Case{350, 300, 60, 350, false},
                         Case{50, 10, 40, 40, true}, Case{20, 10, 40, 20, false}, Case{5, 10, 40, 10, true},
                         Case{20, 30, 30, 30, true}}) {
        EXPECT_EQ(MathHelper::LimitAngle(c.value, c.min, c.max), c.limited) << c.value << " " << c.min << " " << c.max;
        EXPECT_EQ(MathHelper::IsOutsideAngle(c.value, c.min, c.max), c.outside)
            << c.value << " " << c.min << " " << c.max;
    }
    // The results are the negated angle, raised by 360 unless it is positive: -0 becomes 360, -90
    // becomes 270, and -(-90) stays 90. So 0 itself comes out as a full turn.
    EXPECT_EQ(MathHelper::Atan2Normalize(0), 360.0f);
    EXPECT_EQ(MathHelper::Atan2Normalize(90), 270.0f);
    EXPECT_EQ(MathHelper::Atan2Normalize(-90), 90.0f);
}

TEST(MathHelper, VectorHelpers) {
    const engine::Vector3 mid = MathHelper::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 6.0f); // not clamped
    // (3, 0, 4) has length 5, so reaching length 10 doubles each component.
    const engine::Vector3 sized = MathHelper::SetVectorLength({3, 0, 4}, 10);
    EXPECT_FLOAT_EQ(sized.x, 6.0f);
    EXPECT_FLOAT_EQ(sized.z, 8.0f);
    // A zero vector has no direction to stretch and stays zero; dividing by its length would give
    // NaN.
    EXPECT_EQ(MathHelper::SetVectorLength({0, 0, 0}, 10).SqrMagnitude(), 0.0f);

    // Filled with a value that no case expects, so a result left unwritten would be noticed.
    engine::Vector3 hit{9, 9, 9};
    // From (1, 5, 2) straight down, the plane y = 0 is met at (1, 0, 2).
    EXPECT_TRUE(MathHelper::LinePlaneIntersection(hit, {1, 5, 2}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_FLOAT_EQ(hit.x, 1);
    EXPECT_FLOAT_EQ(hit.y, 0);
    EXPECT_FLOAT_EQ(hit.z, 2);
    // A line running along the plane has no single meeting point. The call returns false and also
    // zeroes the output, so the earlier hit does not survive.
    EXPECT_FALSE(MathHelper::LinePlaneIntersection(hit, {1, 5, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_EQ(hit.SqrMagnitude(), 0.0f);
}

TEST(MathHelper, BatchListFilterAsksOncePerItem) {
    std::vector<std::string> list{"a", "b", "c"};
    int asked = 0;
    // The predicate says which items to keep. Counting its calls matters because the filter moves
    // items while it walks, and an item moved into a gap must be asked once, neither skipped nor
    // asked twice.
    MathHelper::BatchListFilter(list, [&](const std::string& s) {
        ++asked;
        return s != "b";
    });
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(asked, 3);
    MathHelper::BatchListFilter(list, [](const std::string&) { return false; });
    EXPECT_TRUE(list.empty());
    std::vector<int> order{1, 2, 3, 4};
    MathHelper::BatchListFilter(order, [](int v) { return v != 1; });
    // Removing 1 leaves slot 0 open and 4 moves there, so callers cannot rely on the order after
    // filtering.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3})); // the last unexamined item fills the gap
}

TEST(MathHelper, BitReinterpretation) {
    // The bits are taken over, not the number: as an IEEE 754 float this pattern has exponent 127
    // - 127 = 0 and no fraction, which is 1.0.
    EXPECT_EQ(MathHelper::AsFloat(0x3F800000u), 1.0f);
    EXPECT_EQ(MathHelper::AsFloat(std::int32_t{0x40000000}), 2.0f);
    EXPECT_EQ(MathHelper::AsDouble(std::uint64_t{0x3FF0000000000000}), 1.0);
    EXPECT_EQ(MathHelper::AsDouble(std::int64_t{0}), 0.0);
}

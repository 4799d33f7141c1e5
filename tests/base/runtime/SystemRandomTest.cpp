#include "base/runtime/SystemRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::SystemRandom;

TEST(SystemRandom, SameSeedSameSequence) {
    SystemRandom a(12345), b(12345), c(54321);
    std::vector<std::int32_t> first, second, other;
    for (int i = 0; i < 32; ++i) {
        first.push_back(a.Next());
        second.push_back(b.Next());
        other.push_back(c.Next());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    std::array<std::uint8_t, 13> bytesA{}, bytesB{};
    a.NextBytes(bytesA);
    b.NextBytes(bytesB);
    EXPECT_EQ(bytesA, bytesB);
    EXPECT_DOUBLE_EQ(a.NextDouble(), b.NextDouble());
}

TEST(SystemRandom, DrawsStayInTheirRanges) {
    SystemRandom random(99);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        const std::int32_t any = random.Next();
        EXPECT_GE(any, 0);
        EXPECT_LT(any, INT_MAX);
        const std::int32_t die = random.Next(1, 7);
        ASSERT_GE(die, 1);
        ASSERT_LT(die, 7);
        ++counts[static_cast<std::size_t>(die - 1)];
        const std::int32_t below = random.Next(3);
        EXPECT_GE(below, 0);
        EXPECT_LT(below, 3);
        const double unit = random.NextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
        const std::int32_t wide = random.Next(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    for (int count : counts) EXPECT_NEAR(count, 1000, 150); // every face comes up
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-3, -2), -3);
}

TEST(SystemRandom, InvalidRangesThrow) {
    SystemRandom random(1);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(2, 1), std::out_of_range);
}

TEST(SystemRandom, UnseededGeneratorsDiffer) {
    SystemRandom a, b;
    std::vector<std::int32_t> first, second;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.Next());
        second.push_back(b.Next());
    }
    EXPECT_NE(first, second);
}

} // namespace QUARNIS_FILE_SCOPE

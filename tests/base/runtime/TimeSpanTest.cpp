#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::TimeSpan;

constexpr std::int64_t kDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;
constexpr std::int64_t kMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

TEST(TimeSpan, PartsAndTotalsFollowTheSign) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_DOUBLE_EQ(negative.TotalSeconds(), -span.TotalSeconds());
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromMinutes(90));
}

TEST(TimeSpan, FromDoublesRoundToMillisecondsHalfAwayFromZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0005).Ticks(), -1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(1.5).Ticks(), kDay + 12 * kHour);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
}

TEST(TimeSpan, ArithmeticOverflowThrows) {
    EXPECT_EQ((TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30)).TotalMinutes(), 90.0);
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0, 0), std::out_of_range); // beyond 10675199 days
}

struct TextCase {
    std::int64_t ticks;
    const char* text;
};

TEST(TimeSpan, ConstantTextRoundTrips) {
    const std::vector<TextCase> cases = {
        {0, "00:00:00"},
        {30 * kSecond + 5'000'000, "00:00:30.5000000"},
        {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "1.02:03:04"},
        {-(kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 1), "-1.02:03:04.0000001"},
        {23 * kHour + 59 * kMinute + 59 * kSecond, "23:59:59"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text);
        TimeSpan parsed;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.ticks) << c.text;
    }
}

TEST(TimeSpan, ParsesTheOtherInvariantForms) {
    const std::vector<TextCase> cases = {
        {3 * kDay, "3"},
        {-3 * kDay, "-3"},
        {2 * kHour + 3 * kMinute, "2:03"},
        {2 * kHour + 3 * kMinute + 4 * kSecond, " 02:03:04 "},
        {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond, "1:02:03:04"},
        {kDay + 2 * kHour + 3 * kMinute, "1.02:03"},
        {4 * kSecond + 1'230'000, "00:00:04.123"},
    };
    for (const TextCase& c : cases) {
        TimeSpan parsed;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.ticks) << c.text;
    }
    const TimeSpan span = TimeSpan::Parse("1.02:03:04");
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
}

TEST(TimeSpan, RejectsGarbageAndOutOfRangeFields) {
    for (const char* text : {"",
                             " ",
                             "-",
                             "abc",
                             "1.02:60:00",
                             "24:00",
                             "00:60",
                             "00:00:60",
                             "1.24:00:00",
                             "10675200",
                             "10675199.02:48:05.4775808",
                             "00:00:00.12345678",
                             "1:2:3:4:5",
                             "1.2",
                             "1.02:03:04.",
                             "12:",
                             ":30",
                             "1:02:03 x",
                             "--1",
                             "1e3",
                             "123:00",
                             "99999999999"}) {
        TimeSpan parsed(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, parsed)) << '"' << text << '"';
        EXPECT_EQ(parsed.Ticks(), 42) << "a failed parse leaves the output alone";
        EXPECT_THROW(TimeSpan::Parse(text), std::invalid_argument) << text;
    }
    TimeSpan parsed;
    EXPECT_TRUE(TimeSpan::TryParse("-10675199.02:48:05.4775808", parsed));
    EXPECT_EQ(parsed, TimeSpan::MinValue);
}

} // namespace QUARNIS_FILE_SCOPE

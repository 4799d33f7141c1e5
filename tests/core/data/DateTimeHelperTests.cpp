/*
 * Pins the texts that DateTimeHelper gives a time span, and its conversions between DateTime and
 * epoch milliseconds. A few constant spans go through the TimeSpan overloads first; the overloads
 * for seconds and ticks are then held to the same kind of text, so a change in a shared style
 * shows up in both tests. Further tests cover negative spans, the float-based
 * FormatTimeIntervalDigital and the epoch functions. The tests share nothing but constants and can
 * run in any order.
 */
#include "core/data/DateTimeHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis::Vanto::Utils::Helpers {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;
using H = DateTimeHelper;

const TimeSpan zero{};
const TimeSpan d1h2m3s4(1, 2, 3, 4);
// Zero hours and zero seconds around three minutes tell the styles that drop empty parts from
// those that keep them.
const TimeSpan d1m3(1, 0, 3, 0);
const TimeSpan h2m3s4(2, 3, 4);
const TimeSpan m3s4(0, 3, 4);

TEST(DateTimeHelper, ZeroSpanInEveryStyle) {
    EXPECT_EQ(H::TimeSpanToString(zero), "00d00h00m00");
    EXPECT_EQ(H::TimeSpanToStringRelevantValues(zero, " "), "");
    EXPECT_EQ(H::TimeSpanToStringHighest2(zero), "0s");
    EXPECT_EQ(H::TimeSpanToStringHighestOne(zero), "0s");
    EXPECT_EQ(H::TimeSpanToIntervalDigital(zero), "00:00");
}

TEST(DateTimeHelper, StylesOfTypicalSpans) {
    // The text is held as std::string, so EXPECT_EQ against the const char* compares characters
    // and not addresses.
    struct Case {
        std::string actual;
        const char* expected;
    };
    // The two-part style takes the highest non-zero unit and the unit right below it, even if that
    // is zero: one day and three minutes give "1d 00h", not "1d 3m". Its second part is padded to
    // two digits, its first is not.
    const Case cases[] = {
        {H::TimeSpanToString(d1h2m3s4, ":"), "01d:02h:03m:04"},
        {H::TimeSpanToString(TimeSpan(123, 0, 0, 5)), "123d00h00m05"},
        {H::TimeSpanToStringRelevantValues(d1m3, " "), "1d 3m"},
        {H::TimeSpanToStringRelevantValues(d1h2m3s4), "1d2h3m4s"},
        {H::TimeSpanToStringRelevantValues(TimeSpan(0, 0, 5)), "5s"},
        {H::TimeSpanToStringHighest2(d1m3, " "), "1d 00h"},
        {H::TimeSpanToStringHighest2(h2m3s4, ":"), "2h:03m"},
        {H::TimeSpanToStringHighest2(m3s4), "3m04s"},
        {H::TimeSpanToStringHighest2(TimeSpan(0, 0, 7)), "7s"},
        {H::TimeSpanToStringHighestOne(d1h2m3s4, "ignored"), "1d"},
        {H::TimeSpanToStringHighestOne(h2m3s4), "2h"},
        {H::TimeSpanToStringHighestOne(m3s4), "3m"},
        {H::TimeSpanToIntervalDigital(m3s4), "03:04"},
        {H::TimeSpanToIntervalDigital(h2m3s4), "02:03:04"},
        {H::TimeSpanToIntervalDigital(d1h2m3s4), "01:02:03:04"},
        // Zero hours are left out even after days.
        {H::TimeSpanToIntervalDigital(TimeSpan(1, 0, 3, 4)), "01:03:04"},
        {H::TimeSpanToIntervalDigital(d1m3, ":"), "01:03:00"},
        {H::TimeSpanToIntervalDigital(h2m3s4, ""), "020304"},
        {H::TimeSpanToIntervalDigital(TimeSpan(-5 * TimeSpan::TicksPerSecond)), "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(DateTimeHelper, SecondsAndTicksGoThroughTheSameSpan) {
    // 59.9996 as a float rounds to 60.000 s.
    EXPECT_EQ(H::TimeToStringHighestOne(59.9996f), "1m");
    // 3723 s is 1 h, 2 min and 3 s; the third part is dropped, not rounded into the minutes.
    EXPECT_EQ(H::TimeToStringHighest2(3723.0), "1h02m");
    // 90061 is 86400 + 3600 + 60 + 1, which is one of each unit.
    EXPECT_EQ(H::TimeToStringRelevantValues(90061.0, ","), "1d,1h,1m,1s");
    EXPECT_EQ(H::TimeToString(61.4f), "00d00h01m01");
    EXPECT_EQ(H::TicksToString(d1h2m3s4.Ticks(), ":"), "01d:02h:03m:04");
    EXPECT_EQ(H::TicksToStringHighest2(h2m3s4.Ticks()), "2h03m");
    EXPECT_EQ(H::TicksToStringHighestOne(m3s4.Ticks()), "3m");
    EXPECT_EQ(H::TicksToStringRelevantValues(m3s4.Ticks()), "3m4s");
    // The argument type decides the unit: an integer is read as ticks, a double or float as
    // seconds. Without the right type, 184 would mean 184 ticks and not 3 min 4 s.
    EXPECT_EQ(H::TimeToIntervalDigital(static_cast<std::int64_t>(m3s4.Ticks())), "03:04");
    EXPECT_EQ(H::TimeToIntervalDigital(184.0), "03:04");
    EXPECT_EQ(H::TimeToIntervalDigital(0.4f), "00:00");
    // NaN has no span and is refused here, while FormatTimeIntervalDigital turns it into "00:00".
    EXPECT_THROW(H::TimeToStringHighestOne(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(DateTimeHelper, NegativeSpansWriteNegativeParts) {
    // The span is -65 seconds with the parts -1 minute and -5 seconds, so the sign belongs to the
    // single parts and not to the text as a whole.
    const TimeSpan minus = -TimeSpan(0, 1, 5);
    EXPECT_EQ(H::TimeSpanToStringHighest2(minus), "-5s");
    EXPECT_EQ(H::TimeSpanToString(minus), "00d00h-01m-05");
}

TEST(DateTimeHelper, FormatTimeIntervalDigital) {
    // The fraction is cut, not rounded: 3725.9 is 3600 + 120 + 5 and a rest that is lost.
    EXPECT_EQ(H::FormatTimeIntervalDigital(3725.9f), "01:02:05");
    EXPECT_EQ(H::FormatTimeIntervalDigital(59.5f), "00:59");
    EXPECT_EQ(H::FormatTimeIntervalDigital(-1.0f), "00:00");
    EXPECT_EQ(H::FormatTimeIntervalDigital(0.0f), "00:00");
    EXPECT_EQ(H::FormatTimeIntervalDigital(600.0f), "10:00");
    // There is no day part, so the hours may grow past two digits: 360000 / 3600 = 100.
    EXPECT_EQ(H::FormatTimeIntervalDigital(360000.0f), "100:00:00");
    EXPECT_EQ(H::FormatTimeIntervalDigital(std::numeric_limits<float>::quiet_NaN()), "00:00");
    // A value far beyond the integer range must still give some text; which digits it has is left
    // open.
    EXPECT_FALSE(H::FormatTimeIntervalDigital(std::numeric_limits<float>::max()).empty());
}

TEST(DateTimeHelper, EpochConversions) {
    const DateTime later(1970, 1, 2, 0, 0, 1, 500, DateTimeKind::Utc);
    // One day is 86,400,000 ms, and 1.5 s adds 1,500.
    EXPECT_EQ(H::ToEpochTime(later), 86'401'500);
    // The kind is ignored.
    EXPECT_EQ(H::ToEpochTime(DateTime::SpecifyKind(later, DateTimeKind::Local)), 86'401'500);
    // Times before 1970 count backwards, so the last millisecond of 1969 is -1.
    EXPECT_EQ(H::ToEpochTime(DateTime(1969, 12, 31, 23, 59, 59, 999)), -1);
    EXPECT_EQ(H::ToEpochTime(DateTime(later.Ticks() + 9999)), 86'401'500); // sub-millisecond truncated

    const DateTime back = H::FromEpochTime(86'401'500);
    EXPECT_EQ(back.Ticks(), later.Ticks());
    // The round trip keeps the ticks but loses the Utc kind, so callers that need a kind must set
    // it again.
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(H::TimeSpanSinceEpoch(later), TimeSpan(1, 0, 0, 1, 500));
    EXPECT_THROW(H::FromEpochTime(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::Vanto::Utils::Helpers

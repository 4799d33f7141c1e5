/*
 * Checks DateTime from its calendar parts to its text forms: field values, range errors,
 * arithmetic, time zones, parsing and custom formats. Tests that need a current time or a local
 * offset use the DateTimeClock fixture, which installs a manual clock and removes it afterwards.
 * Their expected values follow from its start of 14:07:09 UTC and an offset of one hour, unless
 * the test sets others. Equality of two values ignores the kind, so kinds are checked on their
 * own.
 */
#include "base/runtime/DateTime.h"
#include "base/runtime/Clock.h"
#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CultureInfo;
using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::DayOfWeek;
using base::runtime::ManualClock;
using base::runtime::TimeSpan;

// Puts a manual clock in place for one test and the system clock back afterwards.
class DateTimeClock : public ::testing::Test {
protected:
    // The clock member is built together with the fixture, so it is ready here. Each test gets its
    // own, and advancing it in one does not move the time in the next.
    void SetUp() override { DateTime::SetClock(clock); }
    void TearDown() override { DateTime::ResetClock(); }

    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc), TimeSpan::FromHours(1));
};

// One calendar day with the weekday and the day of the year expected for it.
struct DateCase {
    int year, month, day;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST(DateTime, PartsAcrossLeapYearsAndDaysOfWeek) {
    // 29 February is day 31 + 29 = 60. In 1900 and 2100, which are not leap years although
    // divisible by four, 1 March is day 31 + 28 + 1 = 60. 2000 is divisible by 400 and has 366
    // days. The first and last rows are near or at the ends of the calendar.
    const std::vector<DateCase> cases = {
        {1, 1, 1, DayOfWeek::Monday, 1},        {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 2, 29, DayOfWeek::Tuesday, 60},  {2000, 12, 31, DayOfWeek::Sunday, 366},
        {1900, 3, 1, DayOfWeek::Thursday, 60},  {2024, 2, 29, DayOfWeek::Thursday, 60},
        {2023, 12, 31, DayOfWeek::Sunday, 365}, {9999, 12, 31, DayOfWeek::Friday, 365},
        {2100, 3, 1, DayOfWeek::Monday, 60},
    };
    for (const DateCase& c : cases) {
        // A time of day in the middle of the day shows that the date parts do not depend on it and
        // that Date cuts it off.
        const DateTime value(c.year, c.month, c.day, 13, 45, 30, 250);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.Hour(), 13);
        EXPECT_EQ(value.Minute(), 45);
        EXPECT_EQ(value.Second(), 30);
        EXPECT_EQ(value.Millisecond(), 250);
        EXPECT_EQ(value.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(value.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    }
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
    // A millisecond has 10000 ticks, so 9999 more after .999 reach the very last tick, .9999999.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
}

TEST(DateTime, InvalidPartsThrow) {
    // Each call has one part just outside its range: a 29th in a common year, year 0 and year
    // 10000, month 13, hour 24, minute 60 and millisecond 1000. A raw tick count may not be
    // negative either.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 0), std::out_of_range);
}

TEST(DateTime, ArithmeticKeepsKindAndStaysInRange) {
    const DateTime start(2024, 1, 31, 23, 0, 0, DateTimeKind::Utc);
    // The start is in UTC and the expected value has no kind; they are equal because only the
    // ticks count, so the kind is checked on the next line.
    EXPECT_EQ(start.AddHours(1), DateTime(2024, 2, 1));
    EXPECT_EQ(start.AddHours(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 23, 0, 0)); // clipped to the month's last day
    // Two months back from 31 January is November, which has 30 days, so the day is clipped and
    // the year changes.
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 23, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Half a millisecond is rounded up to a whole one, so AddSeconds does not keep finer steps;
    // AddTicks is the way to add those.
    EXPECT_EQ(start.AddSeconds(0.0005) - start, TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(start - TimeSpan::FromDays(31), DateTime(2023, 12, 31, 23, 0, 0));
    // February 2024 has 29 days because it is a leap year.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddYears(1), std::out_of_range);
    // Taking away the most negative span is a move forward, far past the last date, and must be
    // reported and not wrap round.
    EXPECT_THROW(DateTime::MinValue.Subtract(TimeSpan::MinValue), std::out_of_range);
}

TEST_F(DateTimeClock, NowTodayAndConversionsUseTheClock) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // One hour ahead of the UTC time, by the offset the fixture gives.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 15, 7, 9));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    // Unspecified counts as local going to UTC and as UTC going to local.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 11, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 1, 13, 0, 0));
    // Adding an hour would leave the range, so the result stays at the end instead of throwing.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    clock->Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 14, 17, 9));
}

TEST_F(DateTimeClock, TodayTurnsOverAtLocalMidnight) {
    clock->SetLocalOffset(TimeSpan::FromHours(-5));
    // This local time is taken with the offset set just before: 23:59:59 at UTC-5 is 04:59:59 UTC
    // on the next day. The order of the two calls therefore matters.
    clock->SetLocalNow(DateTime(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 12, 31));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 1, 1, 4, 59, 59)); // UTC is already in the next year
    // One second later it is local midnight, and Today moves to the new year.
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 1, 1));
}

TEST_F(DateTimeClock, RoundTripTextOfEachKind) {
    const DateTime utc = DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddTicks(1'234'567);
    EXPECT_EQ(utc.ToRoundTripString(), "2024-03-05T14:07:09.1234567Z");
    // The format "o" is the same form by another name.
    EXPECT_EQ(utc.ToString("o"), utc.ToRoundTripString());
    EXPECT_EQ(utc.ToLocalTime().ToRoundTripString(), "2024-03-05T15:07:09.1234567+01:00");
    // SpecifyKind changes the label and not the ticks, so the time stays at 14:07 and just the
    // zone mark goes.
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToRoundTripString(), "2024-03-05T14:07:09.1234567");
    // Both parts are negative because they are added up: -9 hours and +30 minutes would give an
    // offset of -08:30.
    clock->SetLocalOffset(TimeSpan(-9, -30, 0));
    EXPECT_EQ(DateTime(2024, 3, 5, DateTimeKind::Local).ToRoundTripString(), "2024-03-05T00:00:00.0000000-09:30");
}

TEST_F(DateTimeClock, UtcTextReadsBackAsTheSameInstantInLocalKind) {
    clock->SetLocalOffset(TimeSpan(5, 30, 0));
    // The seven extra ticks show that the smallest digits survive the text. At UTC+5:30, 20:00
    // becomes 01:30 on the first day of the next year.
    const DateTime utc = DateTime(2024, 12, 31, 20, 0, 0, DateTimeKind::Utc).AddTicks(7);
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseRoundTrip(utc.ToRoundTripString(), back));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.ToUniversalTime(), utc);
    EXPECT_EQ(back, DateTime(2025, 1, 1, 1, 30, 0).AddTicks(7));
    // An offset other than the local one is moved to local time too.
    EXPECT_EQ(DateTime::Parse("2024-01-01T10:00:00+02:00"), DateTime(2024, 1, 1, 13, 30, 0));
    // The offset may also be written without its colon. 10:00 at -01:30 is 11:30 UTC.
    EXPECT_EQ(DateTime::Parse("2024-01-01T10:00:00-0130").ToUniversalTime(), DateTime(2024, 1, 1, 11, 30, 0));
}

TEST_F(DateTimeClock, TextWithoutZoneStaysUnspecified) {
    // The fixture's offset is one hour, so an unwanted conversion would show as a shift in the
    // value.
    const DateTime value = DateTime(2023, 7, 8, 9, 10, 11).AddTicks(50);
    const DateTime back = DateTime::Parse(value.ToRoundTripString());
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
    // The time, its seconds and its fraction may be left out and then count as zero. A blank may
    // take the place of the T, blanks around the text are ignored, and a fraction of .5 means 500
    // milliseconds.
    const std::vector<std::pair<const char*, DateTime>> forms = {
        {"2023-07-08", DateTime(2023, 7, 8)},
        {"2023-07-08T09:10", DateTime(2023, 7, 8, 9, 10, 0)},
        {" 2023-07-08 09:10:11.5 ", DateTime(2023, 7, 8, 9, 10, 11, 500)},
        {"0001-01-01T00:00:00.0000000", DateTime::MinValue},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxValue},
    };
    for (const auto& [text, expected] : forms) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(text, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
}

TEST_F(DateTimeClock, RoundTripTextReadWithItsKindGivesBackTheValueWritten) {
    for (int hours : {-5, 0, 3}) {
        // The half hour is added to the hours, so the three offsets are -04:30, +00:30 and +03:30.
        clock->SetLocalOffset(TimeSpan(hours, 30, 0));
        // The set has the three kinds in the middle of the range and both ends in UTC and local.
        // The ends matter because any detour through another zone would push one of them out of
        // the range.
        for (const DateTime at : {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).AddTicks(3),
                                  DateTime(2024, 2, 29, 0, 0, 1, DateTimeKind::Local).AddTicks(3),
                                  DateTime(2024, 2, 29, 12, 0, 0).AddTicks(3), DateTime(0, DateTimeKind::Utc),
                                  DateTime(DateTime::MaxTicks, DateTimeKind::Utc), DateTime(0, DateTimeKind::Local),
                                  DateTime(DateTime::MaxTicks, DateTimeKind::Local)}) {
            const std::string text = at.ToRoundTripString();
            DateTime back;
            ASSERT_TRUE(DateTime::TryParseRoundTripKind(text, back)) << text;
            EXPECT_EQ(back.Ticks(), at.Ticks()) << text << " at UTC" << hours;
            EXPECT_EQ(back.Kind(), at.Kind()) << text;
        }
    }
    // A foreign offset is the same instant in local time; past either end it is clamped, never an error.
    clock->SetLocalOffset(TimeSpan(-5, 0, 0));
    DateTime foreign;
    // 10:00 at +02:00 is 08:00 UTC, which is 03:00 at UTC-5.
    ASSERT_TRUE(DateTime::TryParseRoundTripKind("2024-01-01T10:00:00+02:00", foreign));
    EXPECT_EQ(foreign.Kind(), DateTimeKind::Local);
    EXPECT_EQ(foreign, DateTime(2024, 1, 1, 3, 0, 0));
    DateTime clamped;
    ASSERT_TRUE(DateTime::TryParseRoundTripKind("0001-01-01T01:00:00+00:00", clamped));
    EXPECT_EQ(clamped.Ticks(), 0);
    // 23:00 at -12:00 is 11:00 UTC on the day after the last one, still past the end at UTC-5, so
    // the result is the last tick.
    ASSERT_TRUE(DateTime::TryParseRoundTripKind("9999-12-31T23:00:00-12:00", clamped));
    EXPECT_EQ(clamped.Ticks(), DateTime::MaxTicks);
    // An offset of 15 hours is refused as text, not clamped, and a failed call leaves the caller's
    // value as it was.
    DateTime untouched = DateTime::UnixEpoch;
    EXPECT_FALSE(DateTime::TryParseRoundTripKind("2024-01-01T10:00:00+15:00", untouched));
    EXPECT_EQ(untouched, DateTime::UnixEpoch);
}

TEST_F(DateTimeClock, UnparsableTextFailsCleanly) {
    // Covers parts out of range, digits missing from a year, month or day, and text left over at
    // the end. A fraction may have at most seven digits, as many as a tick can show. In the two
    // rows with dates at the ends, the offset moves the instant outside the calendar, and this
    // reader refuses it where TryParseRoundTripKind clamps.
    for (const char* text : {"",
                             "   ",
                             "garbage",
                             "2024",
                             "2024-13-01",
                             "2023-02-29",
                             "2024-01-01T24:00:00",
                             "2024-01-01T10:60",
                             "2024-01-01T10:00:61",
                             "2024-01-01T10:00:00.12345678",
                             "2024-01-01T10:00:00.",
                             "2024-01-01T10:00:00+15:00",
                             "2024-01-01T10:00:00+01:60",
                             "2024-01-01T10:00:00Zjunk",
                             "24-01-01",
                             "2024-1-1",
                             "0001-01-01T00:00:00+01:00",
                             "9999-12-31T23:59:59-01:00",
                             "2024-01-01T",
                             "\xff\xfe"}) {
        // Starts from a value other than the default, so that a failed parse that cleared it would
        // be noticed.
        DateTime parsed = DateTime::UnixEpoch;
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, parsed)) << text;
        EXPECT_EQ(parsed, DateTime::UnixEpoch);
        EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
    }
}

TEST_F(DateTimeClock, CustomAndCultureFormats) {
    const DateTime value = DateTime(2024, 3, 5, 14, 7, 9, 45);
    const CultureInfo& inv = CultureInfo::Invariant();
    EXPECT_EQ(value.ToString("yyyy-MM-dd HH:mm:ss.fff", inv), "2024-03-05 14:07:09.045");
    // Single letters give no leading zeros, and the small h counts to twelve, so 14:07 becomes 2:7
    // PM.
    EXPECT_EQ(value.ToString("d/M/yy h:m tt", inv), "5/3/24 2:7 PM");
    // Text in quotes and the letter after a backslash are copied as they stand; the bare letters
    // would be read as format parts.
    EXPECT_EQ(value.ToString("ddd dd MMM yyyy 'at' HH\\h", inv), "Tue 05 Mar 2024 at 14h");
    EXPECT_EQ(value.ToString("ss.FFF", inv), "09.045");
    // Capital F drops trailing zeros. With no fraction at all, the point before it goes as well.
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("HH:mm:ss.FFFFFFF", inv), "00:00:00");
    EXPECT_EQ(value.ToString("s", inv), "2024-03-05T14:07:09");
    EXPECT_EQ(value.ToString("G", inv), "03/05/2024 14:07:09");
    EXPECT_EQ(value.ToString("G", CultureInfo::GetCultureInfo("de-DE")), "05.03.2024 14:07:09");
    EXPECT_EQ(value.ToString("G", CultureInfo::GetCultureInfo("en-US")), "3/5/2024 2:07:09 PM");
    // The offset comes from the clock in place, here the fixture's one hour. K gives the same text
    // as zzz for a local value.
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Local).ToString("HH:mm zzz K", inv), "14:07 +01:00 +01:00");
    // In composite texts a date-time takes the composite's culture and the item's format.
    const CultureInfo german = CultureInfo::GetCultureInfo("de-DE");
    // The first item has no format of its own and gets the general German form; the second uses
    // its own.
    EXPECT_EQ(base::runtime::FormatComposite(german, "{0} / {0:yyyy}", value), "05.03.2024 14:07:09 / 2024");
    EXPECT_EQ(base::runtime::FormatComposite(inv, "[{0}]", TimeSpan(1, 2, 3)), "[01:02:03]");
    // A single letter must be a known standard format. Eight f ask for more digits than ticks
    // have, and the last text opens a quote without closing it.
    EXPECT_THROW(value.ToString("Q", inv), std::invalid_argument);
    EXPECT_THROW(value.ToString("ffffffff", inv), std::invalid_argument);
    EXPECT_THROW(value.ToString("'open", inv), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE

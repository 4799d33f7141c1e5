/*
 * Checks the arithmetic that turns a time of day, an hour or a weekday into the duration until its
 * next occurrence, and timestamps into dates. The first tests pass the current time in and need no
 * service. The local and UTC forms take the time from the running timer service instead, so their
 * test uses the TimerTest fixture, whose manual clock stands one hour apart in the two zones.
 */
#include "economy/timers/TimerUtils.h"

#include "tests/economy/timers/TimerTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::DayOfWeek;
using base::runtime::TimeSpan;

TEST(TimerUtils, DurationUntilATimeOfDay) {
    struct Case {
        DateTime now;
        int hours, minutes, seconds;
        TimeSpan expected;
    };
    // A target equal to now gives zero, and one already past moves to the next day: from 10:00 to
    // 9:00 is 24 h less 1 h. Half a second past 10:00:00 is already too late, which leaves
    // 23:59:59.5. Parts out of range are clamped one by one, so -4, 75, -9 becomes 00:59:00, which
    // is 14 h to midnight plus 59 min.
    const Case cases[] = {
        {DateTime(2026, 3, 2, 10, 0, 0), 10, 0, 0, TimeSpan::Zero},
        {DateTime(2026, 3, 2, 10, 0, 0), 9, 0, 0, TimeSpan(23, 0, 0)},
        {DateTime(2026, 3, 2, 23, 30, 0), 0, 15, 0, TimeSpan(0, 45, 0)},
        {DateTime(2026, 3, 2, 10, 0, 0, 500), 10, 0, 0, TimeSpan(23, 59, 59) + TimeSpan::FromMilliseconds(500)},
        {DateTime(2026, 3, 2, 10, 0, 0), 30, 0, 0, TimeSpan(13, 0, 0)},    // hours clamped to 23
        {DateTime(2026, 3, 2, 10, 0, 0), -4, 75, -9, TimeSpan(14, 59, 0)}, // 00:59:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString("o") + " to " + std::to_string(c.hours) + ":" + std::to_string(c.minutes));
        EXPECT_EQ(TimerUtils::GetExpirationDurationForTimeOfDay(c.now, c.hours, c.minutes, c.seconds), c.expected);
    }
}

TEST(TimerUtils, DurationUntilAFullHourClampsTo24) {
    const DateTime now(2026, 3, 2, 10, 0, 0);
    // Hour 24 is the coming midnight, 14 h after 10:00; 99 and -1 end there too.
    EXPECT_EQ(TimerUtils::GetExpirationDurationForHour(now, 24), TimeSpan(14, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForHour(now, 99), TimeSpan(14, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForHour(now, -1), TimeSpan(14, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForHour(now, 12), TimeSpan(2, 0, 0));
}

TEST(TimerUtils, DurationUntilAWeekdayAndTime) {
    const DateTime mondayEight(2026, 3, 2, 8, 0, 0);
    ASSERT_EQ(mondayEight.DayOfWeek(), DayOfWeek::Monday);
    // Monday 7:00 passed an hour ago, so the answer is a week less one hour, 6 days 23 h. The same
    // weekday at a later hour stays on the same day, as the 9:00 case shows.
    EXPECT_EQ(TimerUtils::GetExpirationDurationForTimeOfDay(mondayEight, DayOfWeek::Monday, 7, 0, 0),
              TimeSpan(6, 23, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForTimeOfDay(mondayEight, DayOfWeek::Monday, 9, 0, 0),
              TimeSpan(1, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForTimeOfDay(mondayEight, DayOfWeek::Sunday, 8, 0, 0),
              TimeSpan(6, 0, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForTimeOfDay(mondayEight, DayOfWeek::Tuesday, 0, 0, 0),
              TimeSpan(16, 0, 0));
}

TEST(TimerUtils, TimestampsCountFromTheEpochWithoutZone) {
    // 86461 s are one day, one minute and one second after the epoch. Negative values count back
    // before 1970: 1.5 s before midnight is 23:59:58.500. A count beyond what DateTime can hold
    // throws.
    EXPECT_EQ(TimerUtils::DateTimeFromTimestampInSeconds(86400 + 61), DateTime(1970, 1, 2, 0, 1, 1));
    EXPECT_EQ(TimerUtils::DateTimeFromTimestampInMilliseconds(-1500), DateTime(1969, 12, 31, 23, 59, 58, 500));
    EXPECT_EQ(TimerUtils::DateTimeFromTimestamp(TimeSpan(2, 0, 0)).Kind(), base::runtime::DateTimeKind::Unspecified);
    EXPECT_THROW(TimerUtils::DateTimeFromTimestampInSeconds(INT64_MAX / 2), std::out_of_range);
}

class TimerUtilsOnTheService : public TimerTest {};

TEST_F(TimerUtilsOnTheService, LocalAndUtcFormsReadTheServiceOnEveryCall) {
    // Without a service there is no current time to read, and the call throws instead of falling
    // back to a default.
    EXPECT_THROW(TimerUtils::GetExpirationDurationForLocalTimeOfDay(9, 0, 0), std::logic_error);
    NewService();
    // 08:00 local, 07:00 UTC
    EXPECT_EQ(TimerUtils::GetExpirationDurationForLocalTimeOfDay(9, 0, 0), TimeSpan(1, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForUtcTimeOfDay(9, 0, 0), TimeSpan(2, 0, 0));
    // The same target differs by zone: local time is an hour past 7:00 and waits almost a week,
    // while in UTC it is exactly 7:00 and the wait is zero.
    EXPECT_EQ(TimerUtils::GetExpirationDurationForLocalTimeOfDay(DayOfWeek::Monday, 7, 0, 0), TimeSpan(6, 23, 0, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForUtcTimeOfDay(DayOfWeek::Monday, 7, 0, 0), TimeSpan::Zero);
    // At 08:30 local, half an hour is left, so the earlier answer was not kept.
    clock->Advance(TimeSpan(0, 30, 0));
    EXPECT_EQ(TimerUtils::GetExpirationDurationForLocalTimeOfDay(9, 0, 0), TimeSpan(0, 30, 0));
    // The integer division drops the part of a second, and the stamp is a 32-bit count.
    EXPECT_EQ(
        TimerUtils::GetTimeStampUTCForNow(),
        static_cast<std::int32_t>((clock->UtcNowTicks() - DateTime::UnixEpoch.Ticks()) / TimeSpan::TicksPerSecond));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test

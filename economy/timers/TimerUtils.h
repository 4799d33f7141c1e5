#pragma once
// Durations until a time of day or a weekday, and date-times from epoch timestamps. The Local and Utc
// forms take the current time from the registered timer service on every call.

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <cstdint>

namespace quarnis {

class TimerUtils {
public:
    using DateTime = base::runtime::DateTime;
    using DayOfWeek = base::runtime::DayOfWeek;
    using TimeSpan = base::runtime::TimeSpan;

    // Until the next full hour `hour` (clamped to 0..24); zero at that very moment.
    static TimeSpan GetExpirationDurationForHour(DateTime currentTime, int hour);
    // Until the next given time of day (hours clamped to 0..23, minutes and seconds to 0..59).
    static TimeSpan GetExpirationDurationForTimeOfDay(DateTime currentTime, int hours, int minutes, int seconds);
    // Until the next given weekday and time of day.
    static TimeSpan GetExpirationDurationForTimeOfDay(DateTime currentTime, DayOfWeek day, int hours, int minutes,
                                                      int seconds);

    // The forms above at the timer service's local or UTC time; std::logic_error without a service.
    static TimeSpan GetExpirationDurationForLocalTimeOfDay(int hours, int minutes, int seconds);
    static TimeSpan GetExpirationDurationForLocalTimeOfDay(DayOfWeek day, int hours, int minutes, int seconds);
    static TimeSpan GetExpirationDurationForUtcTimeOfDay(int hours, int minutes, int seconds);
    static TimeSpan GetExpirationDurationForUtcTimeOfDay(DayOfWeek day, int hours, int minutes, int seconds);

    // 1970-01-01 00:00:00 (no time zone) plus the span; std::out_of_range beyond the calendar.
    static DateTime DateTimeFromTimestamp(TimeSpan timeStamp);
    static DateTime DateTimeFromTimestampInSeconds(std::int64_t seconds);
    static DateTime DateTimeFromTimestampInMilliseconds(std::int64_t milliseconds);

    // Whole seconds from 1970-01-01 00:00:00 UTC to now (UTC), truncated to 32 bits.
    static std::int32_t GetTimeStampUTCForNow();

private:
    static TimeSpan UntilTimeOfDay(DateTime currentTime, std::int64_t targetTicks);
};

} // namespace quarnis

#pragma once
// Remaining and elapsed times as display text in five styles, and epoch conversions of date-times.
// Seconds become a span rounded to the nearest millisecond (NaN throws std::invalid_argument); ticks
// are 100-nanosecond units. An empty divider writes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

namespace quarnis::Vanto::Utils::Helpers {

class DateTimeHelper {
public:
    using TimeSpan = base::runtime::TimeSpan;
    using DateTime = base::runtime::DateTime;

    // 1970-01-01 00:00:00, unspecified kind.
    static const DateTime EpochDateTime;

    // Full: "01d:02h:03m:04" with divider ":".
    static std::string TimeSpanToString(TimeSpan span, std::string_view divider = {});
    static std::string TimeToString(float seconds, std::string_view divider = {});
    static std::string TicksToString(std::int64_t ticks, std::string_view divider = {});

    // Only the non-zero parts: "1d 3m" with divider " "; "" when all are zero.
    static std::string TimeSpanToStringRelevantValues(TimeSpan span, std::string_view divider = {});
    static std::string TimeToStringRelevantValues(double time, std::string_view divider = {});
    static std::string TicksToStringRelevantValues(std::int64_t ticks, std::string_view divider = {});

    // The highest two parts: "1d 00h", "2h:05m", "3m04s", "0s".
    static std::string TimeSpanToStringHighest2(TimeSpan span, std::string_view divider = {});
    static std::string TimeToStringHighest2(double time, std::string_view divider = {});
    static std::string TimeToStringHighest2(float time, std::string_view divider = {});
    static std::string TicksToStringHighest2(std::int64_t ticks, std::string_view divider = {});

    // The highest part only: "1d", "2h", "3m", "4s"; the divider is not used.
    static std::string TimeSpanToStringHighestOne(TimeSpan span, std::string_view divider = {});
    static std::string TimeToStringHighestOne(double time, std::string_view divider = {});
    static std::string TimeToStringHighestOne(float time, std::string_view divider = {});
    static std::string TicksToStringHighestOne(std::int64_t ticks, std::string_view divider = {});

    // Digital: "03:04", "02:03:04", "01:02:03:04"; zero hours are left out ("01:03:04" for 1 d 3 min
    // 4 s); "00:00" for a span of no time.
    static std::string TimeSpanToIntervalDigital(TimeSpan span, std::string_view divider = ":");
    static std::string TimeToIntervalDigital(double time, std::string_view divider = ":");
    static std::string TimeToIntervalDigital(std::int64_t ticks, std::string_view divider = ":");
    static std::string TimeToIntervalDigital(float time, std::string_view divider = ":");

    // MM:SS, or HH:MM:SS from one hour on; "00:00" below zero.
    static std::string FormatTimeIntervalDigital(float secs);

    // Milliseconds since the epoch, truncated; the kind is ignored (a local date-time counts local
    // milliseconds).
    static std::int64_t ToEpochTime(DateTime dateTime);
    static DateTime FromEpochTime(std::int64_t ms);
    static TimeSpan TimeSpanSinceEpoch(DateTime dateTime);

private:
    static std::string& Builder();
};

inline const DateTimeHelper::DateTime DateTimeHelper::EpochDateTime{1970, 1, 1};

} // namespace quarnis::Vanto::Utils::Helpers

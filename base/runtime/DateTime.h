#pragma once
// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind (UTC, local or
// unspecified): comparison looks at ticks only; local time is UTC plus the offset
// of the injectable device clock (see Clock.h).

#include "base/runtime/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace base::runtime {

class Clock;
class CultureInfo;

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static const DateTime MinValue;
    static const DateTime MaxValue;
    // 1970-01-01 00:00:00 UTC.
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    // Ticks outside [MinTicks, MaxTicks] throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Parts out of range (month 13, 30 February, hour 24, ...) throw std::out_of_range.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The clock behind Now, UtcNow and Today; nullptr puts the system clock back.
    static void SetClock(std::shared_ptr<Clock> clock);
    static void ResetClock() { SetClock(nullptr); }
    static std::shared_ptr<Clock> CurrentClock();
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    // Month 1..12 of year 1..9999, else std::out_of_range.
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind, 0); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    base::runtime::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind, 0); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // A result outside [MinValue, MaxValue] throws std::out_of_range. The double forms round to the
    // nearest millisecond, halves away from zero.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const { return AddScaled(value, 1); }
    DateTime AddSeconds(double value) const { return AddScaled(value, 1000); }
    DateTime AddMinutes(double value) const { return AddScaled(value, 60'000); }
    DateTime AddHours(double value) const { return AddScaled(value, 3'600'000); }
    DateTime AddDays(double value) const { return AddScaled(value, 86'400'000); }
    // The day is kept, or the last day of the resulting month when it has fewer days.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Unspecified values are taken as local by ToUniversalTime and as UTC by ToLocalTime; results beyond
    // the range stop at MinValue or MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a._ticks <=> b._ticks;
    }
    int CompareTo(const DateTime& other) const { return _ticks < other._ticks ? -1 : (_ticks > other._ticks ? 1 : 0); }

    // Standard formats "o"/"O" (round trip), "s", "u", "d", "T", "G" (general, also the empty format) and
    // custom patterns of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s,
    // f..fffffff, F..FFFFFFF, tt, K, zzz, quoted literals and '\' escapes; '/' and ':' are the culture's
    // separators.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;
    // The general text in the current culture.
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for UTC, the local offset "+hh:mm" for local, nothing else.
    std::string ToRoundTripString() const;

    // ISO 8601 text: yyyy-MM-dd, optionally 'T' (or a blank) and HH:mm[:ss[.f{1,7}]], optionally "Z" or an
    // offset ±hh[:mm]. A text with a zone becomes local time (the same instant); one without stays
    // unspecified. Anything else fails, never crashes.
    static bool TryParseRoundTrip(std::string_view text, DateTime& out);
    // The same texts read keeping their kind: "Z" is UTC (the very instant written, whatever this
    // device's zone), an offset is local time (clamped to the range), no zone is unspecified.
    static bool TryParseRoundTripKind(std::string_view text, DateTime& out);
    // As TryParseRoundTrip; failure throws std::invalid_argument naming the text.
    static DateTime Parse(std::string_view text);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int /*unchecked*/) : _ticks(ticks), _kind(kind) {}
    DateTime AddScaled(double value, int millisecondsPerUnit) const;
    void GetDate(int& year, int& month, int& day) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc, 0};

} // namespace base::runtime

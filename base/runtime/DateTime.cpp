/*
 * Does calendar arithmetic on one count of 100-nanosecond ticks since 0001-01-01, and reads ISO
 * 8601 texts into it. Dates go in through DateToTicks and come out through GetDate, both resting
 * on the same cumulative month tables. AddTicks and the methods built on it refuse a result
 * outside the range, while zone conversions settle for the nearest end of it. The current time and
 * zone offset come from one process-wide clock, replaceable through SetClock and guarded by a
 * mutex. Both parsers share ScanRoundTrip and differ in the kind they give and in their treatment
 * of the range's ends.
 */
#include "base/runtime/DateTime.h"

#include "base/runtime/Clock.h"
#include "base/runtime/CultureInfo.h"
#include "base/runtime/TextScan.h"

#include <mutex>
#include <stdexcept>

namespace base::runtime {

namespace {

constexpr const char* kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";
// Entry m is the number of days before month m + 1, so the length of month m is entry m less entry
// m - 1: for March 90 - 59 = 31. The thirteenth entry lets December be treated the same way.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// These include the leap days: 97 in 400 years, 24 in a century that does not end in a year
// divisible by 400, and one in four years.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;

const int* DaysToMonth(int year) { return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

// The order of the tests matters: DaysToMonth throws for a year outside 1 to 9999, and the month
// indexes its table, so both are checked before the day.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysToMonth(year)[month] - DaysToMonth(year)[month - 1];
}

std::int64_t DateToTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t y = year - 1;
    // Whole years before this one, plus their leap days, plus the days passed in this year. For
    // 1970-01-01: 1969 * 365 + 492 - 19 + 4 = 719,162 days.
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

// Built on first use, so code that runs during static initialization can already ask for the time.
ClockSlot& Slot() {
    static ClockSlot slot;
    return slot;
}

// Ticks plus an offset, or false when the result leaves the range.
bool Shift(std::int64_t ticks, std::int64_t offset, std::int64_t& out) {
    // The sum is tested for 64-bit overflow before it is compared with the range, since a wrapped
    // sum could look valid. The output means something only when the result is true.
    if (__builtin_add_overflow(ticks, offset, &out)) return false;
    return out >= DateTime::MinTicks && out <= DateTime::MaxTicks;
}

// Expects ticks already in range. Then only a negative offset can pass the lower end and only a
// positive one the upper, so the offset's sign picks the end.
std::int64_t ClampShift(std::int64_t ticks, std::int64_t offset) {
    std::int64_t out = 0;
    if (Shift(ticks, offset, out)) return out;
    return offset < 0 ? DateTime::MinTicks : DateTime::MaxTicks;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Valid values are between 0 and 999, inclusive.");
    // Less than one second is added to a whole second, so the value cannot run into the next
    // second.
    _ticks += static_cast<std::int64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

// A null pointer brings the system clock back, so the slot is never empty and callers of
// CurrentClock need not test for null.
void DateTime::SetClock(std::shared_ptr<Clock> clock) {
    ClockSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// Returns shared ownership, so a clock that is replaced meanwhile lives on until its reader is
// done. The clock's own methods run after the lock is released.
std::shared_ptr<Clock> DateTime::CurrentClock() {
    ClockSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.clock;
}

DateTime DateTime::UtcNow() {
    const std::int64_t ticks = CurrentClock()->UtcNowTicks();
    // A clock may report any number, for instance a ManualClock set by raw ticks, so the value is
    // brought into range here without throwing.
    return DateTime(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* days = DaysToMonth(year);
    return days[month] - days[month - 1];
}

// Peels 400-year, 100-year, 4-year and single-year blocks off the day count; what is left is the
// zero-based day of the year, which the month table then splits.
void DateTime::GetDate(int& year, int& month, int& day) const {
    std::int64_t n = _ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year block would otherwise open a fifth century. Day 146,096 divides
    // to 4; with 3 the remainder goes on to give 0400-12-31.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    // The same correction for the last day of a leap year: 1,460 / 365 is 4, but that day is still
    // the 366th of the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = DaysToMonth(year);
    // The loop stops at the first month whose end lies beyond n. Since n is below the year's
    // length, month 12 is the furthest it goes.
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return d;
}

// Day 0 gives (0 + 1) % 7 = 1, so the enumeration has to count from Sunday as 0.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<base::runtime::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return DaysToMonth(y)[m - 1] + d;
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    std::int64_t result = 0;
    if (!Shift(_ticks, value, result)) throw std::out_of_range(kUnrepresentable);
    return DateTime(result, _kind, 0);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The smallest 64-bit value has no positive counterpart, so negating it below would overflow.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range(kUnrepresentable);
    return AddTicks(-value.Ticks());
}

// Rounds to whole milliseconds, halves away from zero: the half is added with the value's sign and
// the cast then cuts the fraction. A value of 0.0006 with 1000 per unit gives 0.6 + 0.5 = 1.1,
// thus 1 ms.
DateTime DateTime::AddScaled(double value, int millisecondsPerUnit) const {
    const double ms = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMs = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Has to come before the cast, because converting a double that does not fit the integer type
    // is undefined.
    if (!(ms > -kMaxMs && ms < kMaxMs)) throw std::out_of_range(kUnrepresentable); // also NaN
    return AddTicks(static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

// Counts months from year 0, keeps the time of day and cuts the day to the target month's length.
// 2023-01-31 plus one month: 2023 * 12 + 0 + 1 = 24,277, which is year 2023, month 2, and day 31
// becomes 28.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("Months value must be between +/-120000.");
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    const int total = (y * 12 + (m - 1)) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Must precede DaysInMonth: a negative total leaves a remainder that may be no valid month.
    if (total < 0 || year < 1 || year > 9999) throw std::out_of_range(kUnrepresentable);
    const int days = DaysInMonth(year, month);
    return DateTime(DateToTicks(year, month, d > days ? days : d) + _ticks % TimeSpan::TicksPerDay, _kind, 0);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit of 10,000 years is exactly the 120,000 months AddMonths accepts. February 29 moves
    // to February 28 when the target year is not a leap year.
    return AddMonths(years * 12);
}

// An Unspecified value is taken as local time here but as UTC in ToLocalTime. At an offset of two
// hours, an Unspecified 12:00 becomes 10:00 here and 14:00 there.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampShift(_ticks, -CurrentClock()->LocalOffset().Ticks()), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(ClampShift(_ticks, CurrentClock()->LocalOffset().Ticks()), DateTimeKind::Local, 0);
}

namespace {

// The fields of an ISO 8601 text: its ticks as written, and its zone ("Z" or an offset), if any.
struct RoundTripText {
    std::int64_t ticks = 0;
    bool hasZone = false;
    bool utc = false;
    std::int64_t offsetTicks = 0;
};

// Accepts a date, optionally a time with optional seconds and fraction, and after a time
// optionally a zone; a zone directly after the date fails. The output is written only on success.
// No zone is applied: the ticks are those of the written digits.
bool ScanRoundTrip(std::string_view text, RoundTripText& parsed) {
    TextScan scan(text);
    scan.SkipBlanks();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!scan.ReadFixedDigits(4, year) || !scan.Accept('-') || !scan.ReadFixedDigits(2, month) || !scan.Accept('-') ||
        !scan.ReadFixedDigits(2, day) || !ValidDate(year, month, day))
        return false;
    std::int64_t fraction = 0;
    bool hasZone = false;
    bool utc = false;
    std::int64_t offsetTicks = 0;
    if (scan.Accept('T') || scan.Accept(' ')) {
        if (!scan.ReadFixedDigits(2, hour) || !scan.Accept(':') || !scan.ReadFixedDigits(2, minute)) return false;
        if (scan.Accept(':')) {
            if (!scan.ReadFixedDigits(2, second)) return false;
            if (scan.Accept('.')) {
                std::uint64_t digits = 0;
                int count = 0;
                if (!scan.ReadDigits(digits, count, 7)) return false;
                // Scales the fraction to seven places, which makes it ticks: ".25" reads as 25
                // with two digits and becomes 2,500,000, a quarter of a second.
                for (int i = count; i < 7; ++i) digits *= 10;
                fraction = static_cast<std::int64_t>(digits);
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
        char sign = 0;
        if (scan.Accept('Z')) {
            hasZone = true;
            utc = true;
        } else if (scan.AcceptAny("+-", sign)) {
            int offsetHours = 0, offsetMinutes = 0;
            if (!scan.ReadFixedDigits(2, offsetHours)) return false;
            // Offset minutes may follow a colon, follow directly or be absent: "+02:30", "+0230"
            // and "+02" are all taken.
            if (scan.Accept(':')) {
                if (!scan.ReadFixedDigits(2, offsetMinutes)) return false;
            } else if (TextScan::IsDigit(scan.Peek()) && !scan.ReadFixedDigits(2, offsetMinutes)) {
                return false;
            }
            if (offsetHours > 14 || offsetMinutes > 59) return false;
            hasZone = true;
            offsetTicks = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) *
                          (sign == '-' ? -1 : 1);
        }
    }
    scan.SkipBlanks();
    if (!scan.AtEnd()) return false;
    parsed.ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    parsed.hasZone = hasZone;
    parsed.utc = utc;
    parsed.offsetTicks = offsetTicks;
    return true;
}

} // namespace

// A text with a zone, "Z" included, comes out as Local; one without stays Unspecified as written.
// On failure the output is left untouched.
bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out) {
    RoundTripText parsed;
    if (!ScanRoundTrip(text, parsed)) return false;
    if (!parsed.hasZone) {
        out = DateTime(parsed.ticks, DateTimeKind::Unspecified, 0);
        return true;
    }
    std::int64_t utc = 0, local = 0;
    // Goes by way of UTC, and both steps must stay in range. "12:00+02:00" on a device at minus
    // five hours is 10:00 UTC and then 05:00 local.
    if (!Shift(parsed.ticks, -parsed.offsetTicks, utc) || !Shift(utc, CurrentClock()->LocalOffset().Ticks(), local))
        return false;
    out = DateTime(local, DateTimeKind::Local, 0);
    return true;
}

// Unlike TryParseRoundTrip, keeps a "Z" text as Utc with its ticks unchanged; only a numeric
// offset is converted to local time.
bool DateTime::TryParseRoundTripKind(std::string_view text, DateTime& out) {
    RoundTripText parsed;
    if (!ScanRoundTrip(text, parsed)) return false;
    if (!parsed.hasZone || parsed.utc) {
        out = DateTime(parsed.ticks, parsed.utc ? DateTimeKind::Utc : DateTimeKind::Unspecified, 0);
        return true;
    }
    // The instant may lie just outside the range once moved to this device's zone (the first or last
    // hours of the calendar): it is clamped to the range, as the saved value's nearest local time.
    std::int64_t shift = 0;
    // Both offsets are joined into one shift, so an instant whose UTC time falls outside the range
    // still converts exactly when its local time is inside. On overflow the shift is set to the
    // extreme in the direction of the true difference, and ClampShift then yields that end.
    if (__builtin_sub_overflow(CurrentClock()->LocalOffset().Ticks(), parsed.offsetTicks, &shift))
        shift = parsed.offsetTicks > 0 ? INT64_MIN : INT64_MAX;
    out = DateTime(ClampShift(parsed.ticks, shift), DateTimeKind::Local, 0);
    return true;
}

// Follows TryParseRoundTrip, so a "Z" text gives a Local value here too.
DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParseRoundTrip(text, result))
        throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

} // namespace base::runtime

/*
 * Builds, combines, prints and parses durations held as one signed 64-bit tick count. The
 * constructors and From functions go through whole milliseconds, while arithmetic and text work on
 * single ticks. Range checks come before the step that could overflow, so a result that does not
 * fit throws, or makes TryParse return false, and does not wrap. The text ToString writes can be
 * read back by TryParse.
 */
#include "base/runtime/TimeSpan.h"

#include "base/runtime/TextScan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace base::runtime {

namespace {

constexpr const char* kOverflow = "TimeSpan overflowed because the duration is too long.";
constexpr std::int64_t kMaxDays = INT64_MAX / TimeSpan::TicksPerDay; // 10675199

// Parts are summed without limits on each one, so 90 minutes or a negative part is fine: 1 hour
// and -30 minutes give half an hour. The int parts widen to 64 bits on entry, before any
// multiplication.
std::int64_t TicksFromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                            std::int64_t milliseconds) {
    // Whole milliseconds fit easily in 64 bits for any int parts; the tick range is the limit.
    const std::int64_t totalMs = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (totalMs > INT64_MAX / TimeSpan::TicksPerMillisecond || totalMs < INT64_MIN / TimeSpan::TicksPerMillisecond)
        throw std::out_of_range(kOverflow);
    return totalMs * TimeSpan::TicksPerMillisecond;
}

// Needs a value from 0 to 99; a larger one would give a first character that is not a digit.
void AppendTwoDigits(std::string& out, std::int64_t value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : _ticks(TicksFromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(TicksFromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::Interval(double value, double scale) {
    // Must come first: NaN compares false with both limits below and would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Adding a half with the value's sign before the truncating cast rounds half away from zero:
    // 1.5 ms gives 2 and -1.5 ms gives -2. An infinite value fails the range test below.
    const double ms = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMs = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    if (ms > kMaxMs || ms < -kMaxMs) throw std::overflow_error(kOverflow);
    return TimeSpan(static_cast<std::int64_t>(ms) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) throw std::overflow_error(kOverflow);
    return TimeSpan(result);
}

// Not written as Add of Negate, which would throw for a MinValue operand even when the difference
// fits: -1 tick minus MinValue is exactly MaxValue.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw std::overflow_error(kOverflow);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits.
    if (_ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN) throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue has no special case.
    const bool negative = _ticks < 0;
    // Adding 1 before negating keeps INT64_MIN in range: it gives INT64_MAX, and the unsigned + 1
    // then makes 2^63.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(_ticks + 1)) + 1 : static_cast<std::uint64_t>(_ticks);
    const auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    const auto rest = static_cast<std::int64_t>(magnitude % TicksPerDay);
    const std::int64_t fraction = rest % TicksPerSecond;

    std::string out;
    // Length of the longest text, "-10675199.02:48:05.4775808".
    out.reserve(26);
    if (negative) out.push_back('-');
    if (days != 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendTwoDigits(out, rest / TicksPerHour);
    out.push_back(':');
    AppendTwoDigits(out, rest / TicksPerMinute % 60);
    out.push_back(':');
    AppendTwoDigits(out, rest / TicksPerSecond % 60);
    if (fraction != 0) {
        out.push_back('.');
        std::string digits = std::to_string(fraction);
        // Pads on the left to seven places, so 1500 ticks print as ".0001500". The fraction is
        // below one second, so it has at most seven digits and the subtraction cannot wrap.
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    TextScan scan(text);
    scan.SkipBlanks();
    const bool negative = scan.Accept('-');

    // Fields in the order written; the separators decide what each one is:
    //   d | d.hh:mm[:ss[.f]] | hh:mm[:ss[.f]] | d:hh:mm:ss[.f]
    std::uint64_t fields[4] = {};
    int count = 0;
    int firstDigits = 0;
    // Eight digits are enough for the largest day count, 10675199. Whether this field is days or
    // hours is not known yet, so its length is kept for the check below.
    if (!scan.ReadDigits(fields[count++], firstDigits, 8)) return false;
    bool dottedDays = false;
    if (scan.Accept('.')) {
        dottedDays = true;
        int digits = 0;
        // A dot here must lead into hours and minutes, so "1.12:30" goes on and "1.5" fails.
        if (!scan.ReadDigits(fields[count++], digits, 2) || !scan.Peek(':')) return false;
    }
    while (count < 4 && scan.Accept(':')) {
        int digits = 0;
        if (!scan.ReadDigits(fields[count++], digits, 2)) return false;
    }

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (count == 1) {
        days = fields[0];
    } else if (dottedDays || count == 4) {
        if (count < 3) return false;
        days = fields[0];
        hours = fields[1];
        minutes = fields[2];
        seconds = count == 4 ? fields[3] : 0;
    } else {
        // The first field turned out to be hours, which take two digits at most: "100:00" fails.
        if (firstDigits > 2) return false;
        hours = fields[0];
        minutes = fields[1];
        seconds = count == 3 ? fields[2] : 0;
    }
    // A fraction may follow seconds only. In "1.12:30.5" the last field is minutes, so the dot
    // stays unread and the AtEnd test fails.
    const bool hasSeconds = count == 4 || (!dottedDays && count == 3);
    if (hasSeconds && scan.Accept('.')) {
        int digits = 0;
        if (!scan.ReadDigits(fraction, digits, 7)) return false;
        // Scales to ticks by filling up to seven places: ".5" becomes 5000000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    scan.SkipBlanks();
    // Limiting days here also keeps the unsigned sum below from wrapping.
    if (!scan.AtEnd() || days > static_cast<std::uint64_t>(kMaxDays) || hours > 23 || minutes > 59 || seconds > 59)
        return false;

    // Compare the magnitude with the range before applying the sign, so no step overflows.
    const std::uint64_t magnitude =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // One more tick is allowed below zero, so MinValue's own text parses while the same digits
    // without the minus fail.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    out = TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
    return true;
}

// Malformed and out-of-range texts both end in the same std::invalid_argument.
TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result))
        throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return result;
}

} // namespace base::runtime

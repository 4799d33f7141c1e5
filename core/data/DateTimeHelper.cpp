/*
 * Turns time spans into display text and converts date-times to and from epoch milliseconds. The
 * overloads taking seconds or ticks first make a TimeSpan and then call the TimeSpan method of the
 * same style, so each style's layout is written once. FormatTimeIntervalDigital stands apart and
 * works on the float itself. Numbers go through AppendDigits, and two of the styles assemble their
 * text in one shared string.
 */
#include "core/data/DateTimeHelper.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace quarnis::Vanto::Utils::Helpers {
namespace {

using base::runtime::TimeSpan;

// "{0:D1}" and "{0:D2}" straight into a builder: an integer with at least that many digits.
void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
    if (value < 0) out.push_back('-');
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, which has no
    // positive signed counterpart.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Digits come out lowest first and are copied back in reverse; a 64-bit magnitude has at most
    // 20.
    char digits[24];
    int count = 0;
    std::uint64_t rest = magnitude;
    // The body runs at least once, so zero gives the digit 0 and not an empty text.
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // The sign is not counted in the width: 7 with two digits gives "07", and -7 gives "-07".
    for (int i = count; i < minDigits; ++i) out.push_back('0');
    while (count > 0) out.push_back(digits[--count]);
}

std::string Part(std::int64_t value, int minDigits, char unit) {
    std::string text;
    AppendDigits(text, value, minDigits);
    text.push_back(unit);
    return text;
}

TimeSpan FromSeconds(double seconds) { return TimeSpan::FromSeconds(seconds); }

} // namespace

// The string lives for the whole program and clear() normally keeps its storage for the next call.
// Its users empty it before writing and return a copy. They must not run on two threads at once,
// as both would write to the same string.
std::string& DateTimeHelper::Builder() {
    static std::string builder = [] {
        std::string b;
        b.reserve(20);
        return b;
    }();
    return builder;
}

std::string DateTimeHelper::TimeSpanToString(TimeSpan span, std::string_view divider) {
    std::string text;
    AppendDigits(text, span.Days(), 2);
    text.append("d").append(divider);
    AppendDigits(text, span.Hours(), 2);
    text.append("h").append(divider);
    AppendDigits(text, span.Minutes(), 2);
    text.append("m").append(divider);
    // Seconds close the text without a unit letter, unlike the three parts before them.
    AppendDigits(text, span.Seconds(), 2);
    return text;
}

std::string DateTimeHelper::TimeToString(float seconds, std::string_view divider) {
    return TimeSpanToString(FromSeconds(seconds), divider);
}

std::string DateTimeHelper::TicksToString(std::int64_t ticks, std::string_view divider) {
    return TimeSpanToString(TimeSpan(ticks), divider);
}

std::string DateTimeHelper::TimeSpanToStringRelevantValues(TimeSpan span, std::string_view divider) {
    std::string& builder = Builder();
    builder.clear();
    const std::pair<int, char> parts[] = {
        {span.Days(), 'd'}, {span.Hours(), 'h'}, {span.Minutes(), 'm'}, {span.Seconds(), 's'}};
    for (const auto& [value, unit] : parts) {
        if (value == 0) continue;
        // The divider depends on text already written, not on the position, so skipped zero parts
        // leave no leading or doubled divider.
        if (!builder.empty()) builder.append(divider);
        AppendDigits(builder, value, 1);
        builder.push_back(unit);
    }
    return builder;
}

std::string DateTimeHelper::TimeToStringRelevantValues(double time, std::string_view divider) {
    return TimeSpanToStringRelevantValues(FromSeconds(time), divider);
}

std::string DateTimeHelper::TicksToStringRelevantValues(std::int64_t ticks, std::string_view divider) {
    return TimeSpanToStringRelevantValues(TimeSpan(ticks), divider);
}

std::string DateTimeHelper::TimeSpanToStringHighest2(TimeSpan span, std::string_view divider) {
    // The lower part is written even when zero and padded to two digits, so the text does not
    // change shape as it counts down.
    auto two = [divider](int high, char highUnit, int low, char lowUnit) {
        std::string text = Part(high, 1, highUnit);
        text.append(divider);
        AppendDigits(text, low, 2);
        text.push_back(lowUnit);
        return text;
    };
    // The first unit of at least one wins and smaller parts are cut off, not rounded: 2 h 5 min 59
    // s with ":" gives "2h:05m". Below one minute only the seconds remain, without a divider.
    if (span.Days() >= 1) return two(span.Days(), 'd', span.Hours(), 'h');
    if (span.Hours() >= 1) return two(span.Hours(), 'h', span.Minutes(), 'm');
    if (span.Minutes() >= 1) return two(span.Minutes(), 'm', span.Seconds(), 's');
    return Part(span.Seconds(), 1, 's');
}

std::string DateTimeHelper::TimeToStringHighest2(double time, std::string_view divider) {
    return TimeSpanToStringHighest2(FromSeconds(time), divider);
}

std::string DateTimeHelper::TimeToStringHighest2(float time, std::string_view divider) {
    return TimeSpanToStringHighest2(FromSeconds(time), divider);
}

std::string DateTimeHelper::TicksToStringHighest2(std::int64_t ticks, std::string_view divider) {
    return TimeSpanToStringHighest2(TimeSpan(ticks), divider);
}

// The divider parameter stays unnamed because a single part has nothing to separate; it keeps the
// signature like the other styles.
std::string DateTimeHelper::TimeSpanToStringHighestOne(TimeSpan span, std::string_view) {
    if (span.Days() >= 1) return Part(span.Days(), 1, 'd');
    if (span.Hours() >= 1) return Part(span.Hours(), 1, 'h');
    if (span.Minutes() >= 1) return Part(span.Minutes(), 1, 'm');
    return Part(span.Seconds(), 1, 's');
}

std::string DateTimeHelper::TimeToStringHighestOne(double time, std::string_view divider) {
    return TimeSpanToStringHighestOne(FromSeconds(time), divider);
}

std::string DateTimeHelper::TimeToStringHighestOne(float time, std::string_view divider) {
    return TimeSpanToStringHighestOne(FromSeconds(time), divider);
}

std::string DateTimeHelper::TicksToStringHighestOne(std::int64_t ticks, std::string_view divider) {
    return TimeSpanToStringHighestOne(TimeSpan(ticks), divider);
}

std::string DateTimeHelper::TimeSpanToIntervalDigital(TimeSpan span, std::string_view divider) {
    // Covers negative spans as well. This text has a fixed colon, whatever divider was passed.
    if (span.TotalSeconds() <= 0) return "00:00";
    std::string& builder = Builder();
    builder.clear();
    bool daysWritten = false;
    if (span.Days() >= 1) {
        AppendDigits(builder, span.Days(), 2);
        daysWritten = true;
    }
    if (span.Hours() >= 1) {
        if (daysWritten) builder.append(divider);
        AppendDigits(builder, span.Hours(), 2);
    }
    // Minutes and seconds are written in every case, so a divider is needed here only if days or
    // hours came before.
    if (!builder.empty()) builder.append(divider);
    AppendDigits(builder, span.Minutes(), 2);
    builder.append(divider);
    AppendDigits(builder, span.Seconds(), 2);
    return builder;
}

std::string DateTimeHelper::TimeToIntervalDigital(double time, std::string_view divider) {
    return TimeSpanToIntervalDigital(FromSeconds(time), divider);
}

// A std::int64_t argument selects this overload and is read as ticks, while double and float mean
// seconds: 10,000,000 here is one second, "00:01".
std::string DateTimeHelper::TimeToIntervalDigital(std::int64_t ticks, std::string_view divider) {
    return TimeSpanToIntervalDigital(TimeSpan(ticks), divider);
}

std::string DateTimeHelper::TimeToIntervalDigital(float time, std::string_view divider) {
    return TimeSpanToIntervalDigital(FromSeconds(time), divider);
}

std::string DateTimeHelper::FormatTimeIntervalDigital(float secs) {
    if (!(secs >= 0.0f)) return "00:00"; // negative or NaN
    // Single-precision steps as the display always had; wide integers (and a cap far beyond anything
    // readable) so that long spans cannot overflow the conversions.
    const float limited = std::fmin(secs, 9.0e15f);
    // Hours are not split into days. For 3725 s: 1 hour, 62 total minutes, so 62 - 60 = 2 minutes
    // and 3725 - 3720 = 5 seconds, giving "01:02:05". Fractions are cut off, so 59.9 shows
    // "00:59".
    const std::int64_t hours = static_cast<std::int64_t>(limited) / 3600;
    const std::int64_t totalMinutes = static_cast<std::int64_t>(limited / 60.0f);
    const std::int64_t minutes = totalMinutes - 60 * hours;
    const std::int64_t seconds = static_cast<std::int64_t>(limited - 60.0f * static_cast<float>(totalMinutes));
    std::string text;
    if (hours != 0) {
        AppendDigits(text, hours, 2);
        text.push_back(':');
    }
    AppendDigits(text, minutes, 2);
    text.push_back(':');
    AppendDigits(text, seconds, 2);
    return text;
}

std::int64_t DateTimeHelper::ToEpochTime(DateTime dateTime) {
    // Integer division cuts toward zero, so a moment 1.5 ms before the epoch gives -1, not -2.
    return (dateTime - EpochDateTime).Ticks() / TimeSpan::TicksPerMillisecond;
}

DateTimeHelper::DateTime DateTimeHelper::FromEpochTime(std::int64_t ms) {
    std::int64_t ticks = 0;
    // The product is checked before use because signed overflow is undefined in C++; milliseconds
    // too large for 64-bit ticks throw instead.
    if (__builtin_mul_overflow(ms, TimeSpan::TicksPerMillisecond, &ticks))
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return EpochDateTime.AddTicks(ticks);
}

DateTimeHelper::TimeSpan DateTimeHelper::TimeSpanSinceEpoch(DateTime dateTime) { return dateTime - EpochDateTime; }

} // namespace quarnis::Vanto::Utils::Helpers

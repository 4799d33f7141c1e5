// Text forms of DateTime: the standard formats and the custom patterns.
#include "base/runtime/DateTime.h"

#include "base/runtime/Clock.h"
#include "base/runtime/CultureInfo.h"

#include <stdexcept>

namespace base::runtime {

namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

[[noreturn]] void ThrowBadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

void AppendPadded(std::string& out, std::int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// "+hh:mm" (or "+hh", "+h" for shorter forms).
void AppendOffset(std::string& out, TimeSpan offset, int form) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out.push_back(minutes < 0 ? '-' : '+');
    if (minutes < 0) minutes = -minutes;
    AppendPadded(out, minutes / 60, form == 1 ? 1 : 2);
    if (form >= 3) {
        out.push_back(':');
        AppendPadded(out, minutes % 60, 2);
    }
}

TimeSpan OffsetOf(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : DateTime::CurrentClock()->LocalOffset();
}

void AppendRoundTrip(std::string& out, const DateTime& value) {
    AppendPadded(out, value.Year(), 4);
    out.push_back('-');
    AppendPadded(out, value.Month(), 2);
    out.push_back('-');
    AppendPadded(out, value.Day(), 2);
    out.push_back('T');
    AppendPadded(out, value.Hour(), 2);
    out.push_back(':');
    AppendPadded(out, value.Minute(), 2);
    out.push_back(':');
    AppendPadded(out, value.Second(), 2);
    out.push_back('.');
    AppendPadded(out, value.Ticks() % TimeSpan::TicksPerSecond, 7);
    if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
    if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetOf(value), 3);
}

int RepeatCount(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

void AppendCustom(std::string& out, const DateTime& value, std::string_view format, const CultureInfo& culture) {
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int count = RepeatCount(format, i);
        switch (c) {
        case 'y': {
            const int year = value.Year();
            if (count <= 2)
                AppendPadded(out, year % 100, count);
            else
                AppendPadded(out, year, count);
            break;
        }
        case 'M':
            if (count <= 2)
                AppendPadded(out, value.Month(), count);
            else
                out +=
                    std::string_view(kMonthNames[value.Month() - 1]).substr(0, count == 3 ? 3 : std::string_view::npos);
            break;
        case 'd':
            if (count <= 2)
                AppendPadded(out, value.Day(), count);
            else
                out += std::string_view(kDayNames[static_cast<int>(value.DayOfWeek())])
                           .substr(0, count == 3 ? 3 : std::string_view::npos);
            break;
        case 'h': {
            const int hour = value.Hour() % 12;
            AppendPadded(out, hour == 0 ? 12 : hour, count >= 2 ? 2 : 1);
            break;
        }
        case 'H': AppendPadded(out, value.Hour(), count >= 2 ? 2 : 1); break;
        case 'm': AppendPadded(out, value.Minute(), count >= 2 ? 2 : 1); break;
        case 's': AppendPadded(out, value.Second(), count >= 2 ? 2 : 1); break;
        case 'f':
        case 'F': {
            if (count > 7) ThrowBadFormat();
            std::int64_t divisor = 1;
            for (int k = count; k < 7; ++k) divisor *= 10;
            std::string digits;
            AppendPadded(digits, value.Ticks() % TimeSpan::TicksPerSecond / divisor, count);
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // An empty optional fraction takes its point with it.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't': {
            const std::string& designator = value.Hour() < 12 ? culture.AMDesignator() : culture.PMDesignator();
            out += count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
            if (value.Kind() == DateTimeKind::Local) AppendOffset(out, OffsetOf(value), 3);
            break;
        case 'z': AppendOffset(out, OffsetOf(value), count); break;
        case ':': out += culture.TimeSeparator(); break;
        case '/': out += culture.DateSeparator(); break;
        case '\'':
        case '"': {
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) ThrowBadFormat();
            out.append(format.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        case '\\':
            if (i + 1 >= format.size()) ThrowBadFormat();
            out.push_back(format[i + 1]);
            i += 2;
            continue;
        case '%':
            // "%d" is the custom "d" alone, not the standard short date.
            if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat();
            ++i;
            continue;
        default:
            out.push_back(c);
            i += 1;
            continue;
        }
        i += static_cast<std::size_t>(count);
    }
}

std::string ShortTimePattern(const CultureInfo& culture) {
    std::string pattern = culture.LongTimePattern();
    const std::size_t seconds = pattern.find(":ss");
    if (seconds != std::string::npos) pattern.erase(seconds, 3);
    return pattern;
}

} // namespace

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    std::string out;
    if (format.size() <= 1) {
        const char f = format.empty() ? 'G' : format[0];
        switch (f) {
        case 'o':
        case 'O': AppendRoundTrip(out, *this); return out;
        case 's': AppendCustom(out, *this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", culture); return out;
        case 'u': AppendCustom(out, *this, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", culture); return out;
        case 'd': AppendCustom(out, *this, culture.ShortDatePattern(), culture); return out;
        case 'T': AppendCustom(out, *this, culture.LongTimePattern(), culture); return out;
        case 't': AppendCustom(out, *this, ShortTimePattern(culture), culture); return out;
        case 'G':
        case 'g':
            AppendCustom(out, *this, culture.ShortDatePattern(), culture);
            out.push_back(' ');
            AppendCustom(out, *this, f == 'G' ? culture.LongTimePattern() : ShortTimePattern(culture), culture);
            return out;
        default: ThrowBadFormat();
        }
    }
    AppendCustom(out, *this, format, culture);
    return out;
}

std::string DateTime::ToString(std::string_view format) const { return ToString(format, CultureInfo::Current()); }

std::string DateTime::ToString() const { return ToString("G", CultureInfo::Current()); }

std::string DateTime::ToRoundTripString() const {
    std::string out;
    out.reserve(33);
    AppendRoundTrip(out, *this);
    return out;
}

} // namespace base::runtime

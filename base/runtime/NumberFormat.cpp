/*
 * Turns integers and floating-point values into text under a format string and a culture's
 * symbols. Each public overload reduces its value to a buffer of decimal digits with a sign and a
 * scale. FormatBuffer settles NaN and infinity, then hands a letter with up to two digits to
 * FormatStandard and any other text to FormatCustom. Hexadecimal integers leave this path early,
 * because they are written from the raw bits. The formatters take the buffer by value and do their
 * scaling and rounding before they test for a minus sign, so a value that rounds to zero is
 * written without one.
 */
#include "base/runtime/NumberFormat.h"

#include "base/runtime/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace base::runtime {

namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";

[[noreturn]] void ThrowBadFormat() { throw std::invalid_argument(kBadFormat); }

// What kind of value a buffer came from; it decides the default precisions.
enum class Source { Double, Float, Integer };

struct Standard {
    char letter = 0; // upper-cased
    bool lower = false;
    int precision = -1; // -1 when absent
};

// A standard format is one letter and at most two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, Standard& out) {
    // Three characters at most keeps the precision within 0 to 99; "F100" is therefore read as a
    // custom pattern.
    if (format.empty() || format.size() > 3) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // The first digit replaces the -1 marker and later ones shift it left: "N12" gives 1, then
        // 12. "N0" gives 0, which stays distinct from a plain "N".
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    out.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    out.lower = c >= 'a';
    out.precision = precision;
    return true;
}

// A separator follows a digit when the count of digits still to come is a non-zero multiple of
// three: in 1234567 that is after the 1 (six left) and after the 4 (three left).
void AppendGrouped(std::string& out, std::string_view integerDigits, const CultureInfo& culture) {
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(integerDigits[i]);
        const std::size_t remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += culture.NumberGroupSeparator();
    }
}

// Fixed-point text of a rounded buffer: integer digits (at least "0"), then `decimals` digits.
void AppendFixed(std::string& out, const DecimalDigits& d, int decimals, bool grouped, const CultureInfo& culture) {
    // A value below one may have no integer digits, hence the added zero that makes .5 read "0.5".
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer.push_back('0');
    if (grouped)
        AppendGrouped(out, integer, culture);
    else
        out += integer;
    if (decimals > 0) {
        out += culture.NumberDecimalSeparator();
        out += d.FractionDigits(decimals);
    }
}

// The minimum only pads, so a longer exponent is written whole: 5 with three digits gives "E+005".
void AppendExponent(std::string& out, int exponent, bool lower, int minDigits, bool plusSign) {
    out.push_back(lower ? 'e' : 'E');
    if (exponent < 0)
        out.push_back('-');
    else if (plusSign)
        out.push_back('+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Scientific text "d.ddd" + exponent of a buffer already rounded to its significant digits.
void AppendScientific(std::string& out, const DecimalDigits& d, int fractionDigits, bool trim, bool lower,
                      int minExpDigits, const CultureInfo& culture) {
    const std::string& digits = d.Digits();
    out.push_back(digits.empty() ? '0' : digits[0]);
    std::string rest = digits.size() > 1 ? digits.substr(1) : std::string();
    // Without trimming, the fraction is filled with zeros to the asked length. With it, just the
    // digits in the buffer are written and fractionDigits has no effect.
    if (!trim && static_cast<int>(rest.size()) < fractionDigits)
        rest.append(static_cast<std::size_t>(fractionDigits) - rest.size(), '0');
    if (!rest.empty()) {
        out += culture.NumberDecimalSeparator();
        out += rest;
    }
    // The scale counts the digits before the decimal point, so the exponent is one less: 1234 has
    // scale 4 and exponent 3. An empty buffer is zero and takes exponent 0.
    AppendExponent(out, digits.empty() ? 0 : d.Scale() - 1, lower, minExpDigits, true);
}

// General text of rounded digits: fixed while the exponent is above -5 and below the threshold.
void AppendGeneral(std::string& out, const DecimalDigits& d, int precision, bool lower, const CultureInfo& culture) {
    const int exponent = d.Scale() - 1;
    // With precision 15, 1E+15 has exponent 15 and goes scientific, while 0.0001 has exponent -4
    // and stays fixed. Zero is always written as fixed text.
    if (!d.IsZero() && (exponent >= precision || exponent < -4)) {
        AppendScientific(out, d, 0, true, lower, 2, culture);
        return;
    }
    AppendFixed(out, d, d.FractionCount(), false, culture);
}

std::string FormatStandard(DecimalDigits d, Source source, const Standard& standard, const CultureInfo& culture) {
    std::string out;
    const bool integer = source == Source::Integer;
    switch (standard.letter) {
    case 'G': {
        const int defaultPrecision = source == Source::Double ? 15 : source == Source::Float ? 7 : 0;
        // A precision of 0 counts as absent here, unlike in the fixed formats, where it asks for
        // no decimals.
        int precision = standard.precision > 0 ? standard.precision : defaultPrecision;
        if (precision == 0) precision = d.Scale() > 0 ? d.Scale() : 1; // integers: every digit
        // Rounding comes before the choice of notation, since it can raise the exponent. 1234
        // under "G3" keeps the digits 123, and its exponent 3 reaches the precision, giving
        // "1.23E+03".
        d.RoundToSignificant(precision);
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        AppendGeneral(out, d, precision, standard.lower, culture);
        return out;
    }
    case 'R': {
        // The digits are already the shortest that read back; only the switch to exponents is general.
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        // For an integer the threshold is its own digit count, which its exponent cannot reach, so
        // it is written in full.
        const int threshold = source == Source::Float ? 7 : source == Source::Double ? 15 : std::max(d.Scale(), 1);
        AppendGeneral(out, d, threshold, standard.lower, culture);
        return out;
    }
    case 'F':
    case 'N': {
        const int decimals = standard.precision >= 0 ? standard.precision : 2;
        d.RoundAtDecimals(decimals);
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        AppendFixed(out, d, decimals, standard.letter == 'N', culture);
        return out;
    }
    case 'P': {
        const int decimals = standard.precision >= 0 ? standard.precision : 2;
        // Scaling must come before rounding: 0.12345 under "P1" becomes 12.345 and then 12.3,
        // whereas rounding first would leave 0.1 and print 10.0.
        d.MultiplyByPowerOfTen(2);
        d.RoundAtDecimals(decimals);
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        AppendFixed(out, d, decimals, true, culture);
        if (culture.PercentWithBlank()) out.push_back(' ');
        out += culture.PercentSymbol();
        return out;
    }
    case 'C': {
        const int decimals = standard.precision >= 0 ? standard.precision : 2;
        d.RoundAtDecimals(decimals);
        // The number is built apart because the symbol may go on either side of it. The minus sign
        // precedes both.
        std::string number;
        AppendFixed(number, d, decimals, true, culture);
        const std::string& symbol = culture.CurrencySymbol();
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        // Patterns 2 and 3 put a no-break space between symbol and number; a value outside 1 to 3
        // sets the symbol directly in front.
        switch (culture.CurrencyPositivePattern()) {
        case 1: out += number + symbol; break;
        case 2: out += symbol + "\u00A0" + number; break;
        case 3: out += number + "\u00A0" + symbol; break;
        default: out += symbol + number; break;
        }
        return out;
    }
    case 'E': {
        const int decimals = standard.precision >= 0 ? standard.precision : 6;
        // One digit stands before the point, so "E2" keeps three significant digits: 12345 becomes
        // "1.23E+004".
        d.RoundToSignificant(decimals + 1);
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        AppendScientific(out, d, decimals, false, standard.lower, 3, culture);
        return out;
    }
    case 'D': {
        // This format is defined for integers only, so a floating value throws.
        if (!integer) ThrowBadFormat();
        std::string digits = d.IntegerDigits();
        if (digits.empty()) digits.push_back('0');
        // The precision is a minimum number of digits and does not count the sign: -42 under "D5"
        // gives "-00042".
        if (standard.precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
        if (d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
        out += digits;
        return out;
    }
    // Unknown letters end here, and so does "X" for a floating value, as FormatInteger takes the
    // integer case beforehand.
    default: ThrowBadFormat();
    }
}

std::string FormatCustom(DecimalDigits d, std::string_view format, const CultureInfo& culture);

std::string FormatBuffer(const DecimalDigits& d, Source source, std::string_view format, const CultureInfo& culture) {
    // Values that are not finite return before the format is looked at, so even an invalid format
    // does not throw for them.
    if (d.IsNaN()) return culture.NaNSymbol();
    if (d.IsInfinity()) return d.IsNegative() ? culture.NegativeInfinitySymbol() : culture.PositiveInfinitySymbol();
    if (format.empty()) format = "G";
    Standard standard;
    if (ParseStandard(format, standard)) return FormatStandard(d, source, standard, culture);
    return FormatCustom(d, format, culture);
}

std::string FormatHex(std::uint64_t bits, int widthBytes, const Standard& standard) {
    // Cuts a sign-extended value back to its own width: a 32-bit -1 arrives as sixteen F digits
    // and leaves as eight. Eight bytes skip the mask because shifting a 64-bit value by 64 is
    // undefined.
    if (widthBytes < 8) bits &= (std::uint64_t{1} << (widthBytes * 8)) - 1;
    // A 64-bit value needs at most 16 hexadecimal digits, so the conversion cannot run out of
    // room.
    char buffer[17];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    (void)ec;
    std::string digits(buffer, end);
    if (!standard.lower)
        for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    if (standard.precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
    return digits;
}

// The value comes in two shapes: sign and magnitude for decimal output, and the two's complement
// bits for hexadecimal.
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits, int widthBytes,
                          std::string_view format, const CultureInfo& culture) {
    Standard standard;
    if (ParseStandard(format, standard) && standard.letter == 'X') return FormatHex(bits, widthBytes, standard);
    return FormatBuffer(DecimalDigits::FromInteger(negative, magnitude), Source::Integer, format, culture);
}

// ---- custom patterns ----

// Splits at unquoted ';' and picks the section for the value's sign: negative values use the second
// (without a minus sign of their own), zero the third, when present and not empty.
std::string_view PickSection(std::string_view format, const DecimalDigits& d, bool& ownSign) {
    std::string_view sections[3];
    int count = 0;
    std::size_t start = 0;
    char quote = 0;
    // The loop runs one step past the end and reads a ';' there, which closes the last section of
    // a pattern such as "0;(0)". It stops after three sections, so text behind a third ';' is
    // ignored.
    for (std::size_t i = 0; i <= format.size() && count < 3; ++i) {
        const char c = i < format.size() ? format[i] : ';';
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else if (i == format.size())
                sections[count++] = format.substr(start); // unterminated quote
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == ';') {
            sections[count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    ownSign = true;
    // A missing or empty section falls back to the first. For a negative value that also keeps the
    // automatic minus sign, while "0;(0)" writes -5 as "(5)".
    if (d.IsZero() && count >= 3 && !sections[2].empty()) return sections[2];
    if (d.IsNegative() && !d.IsZero() && count >= 2 && !sections[1].empty()) {
        ownSign = false;
        return sections[1];
    }
    return sections[0];
}

// What a first pass over the section finds out, needed before any digit is written. For
// "#,##0.00#" it holds 4 integer placeholders with the first zero at index 3, 3 fraction
// placeholders with the last zero at index 1, and grouping on.
struct Pattern {
    int integerPlaceholders = 0;
    int firstZeroInInteger = -1; // index among integer placeholders, from the left
    int decimalPlaceholders = 0;
    int lastZeroInFraction = -1; // index among fraction placeholders
    bool hasPoint = false;
    bool grouped = false;
    // Each one divides the value by 1000.
    int scaleByThousands = 0;
    // Each one multiplies the value by 100.
    int percents = 0;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

Pattern Analyse(std::string_view s) {
    Pattern p;
    bool lastWasPlaceholder = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            ++i;
            lastWasPlaceholder = false;
            continue;
        }
        if (c == '\'' || c == '"') {
            // Quoted text is skipped whole, so digits, points and percent signs in it do not
            // count. An open quote runs to the end, as it does when FormatCustom writes the text.
            const std::size_t close = s.find(c, i + 1);
            i = close == std::string_view::npos ? s.size() : close;
            lastWasPlaceholder = false;
            continue;
        }
        if (IsPlaceholder(c)) {
            if (p.hasPoint) {
                if (c == '0') p.lastZeroInFraction = p.decimalPlaceholders;
                ++p.decimalPlaceholders;
            } else {
                if (c == '0' && p.firstZeroInInteger < 0) p.firstZeroInInteger = p.integerPlaceholders;
                ++p.integerPlaceholders;
            }
            lastWasPlaceholder = true;
            continue;
        }
        if (c == '.' && !p.hasPoint) {
            p.hasPoint = true;
        } else if (c == ',' && !p.hasPoint && lastWasPlaceholder) {
            // Commas between placeholders group; commas right before the point or the end scale by 1000.
            std::size_t j = i;
            while (j < s.size() && s[j] == ',') ++j;
            // "#,#" turns grouping on, while "0,," ends in two scaling commas and shows 1234567890
            // as "1235".
            if (j < s.size() && IsPlaceholder(s[j]))
                p.grouped = true;
            else
                p.scaleByThousands += static_cast<int>(j - i);
            // Steps back to the last comma of the run, so that the loop's increment lands on the
            // character after it.
            i = j - 1;
            continue;
        } else if (c == '%') {
            ++p.percents;
        }
        lastWasPlaceholder = false;
    }
    return p;
}

std::string FormatCustom(DecimalDigits d, std::string_view format, const CultureInfo& culture) {
    bool ownSign = true;
    const std::string_view s = PickSection(format, d, ownSign);
    const Pattern p = Analyse(s);
    // Both effects become one shift of the decimal point, made before rounding. Under "0%" 0.256
    // becomes 25.6 and rounds to 26; under "0,.0" 12345 becomes 12.345 and rounds to 12.3.
    d.MultiplyByPowerOfTen(2 * p.percents - 3 * p.scaleByThousands);
    d.RoundAtDecimals(p.decimalPlaceholders);

    // The integer digits as written: the number's own, padded with zeros up to the first '0' placeholder.
    std::string integer = d.IntegerDigits();
    if (p.firstZeroInInteger >= 0) {
        // Each placeholder from the first '0' on demands a digit: "#000" has four with the first
        // zero at index 1, so at least three digits are written and 7 gives "007".
        const int minimum = p.integerPlaceholders - p.firstZeroInInteger;
        if (static_cast<int>(integer.size()) < minimum)
            integer.insert(0, static_cast<std::size_t>(minimum) - integer.size(), '0');
    }
    const std::string fraction = d.FractionDigits(p.decimalPlaceholders);
    // Fraction digits kept: up to the last '0' placeholder, or further while the digit is not zero.
    int fractionKept = p.lastZeroInFraction + 1;
    // Scans from the right for the last digit worth keeping. 1.25 under "0.0##" has the fraction
    // "250": one digit is required, the final 0 is dropped, and the 5 at index 1 makes it two.
    for (int i = static_cast<int>(fraction.size()) - 1; i >= fractionKept; --i) {
        if (fraction[static_cast<std::size_t>(i)] != '0') {
            fractionKept = i + 1;
            break;
        }
    }

    std::string out;
    // The sign goes in front of the whole pattern, literal text included, so "$0" writes -5 as
    // "-$5".
    if (ownSign && d.IsNegative() && !d.IsZero()) out += culture.NegativeSign();
    const int integerCount = static_cast<int>(integer.size());
    int placeholder = 0;   // integer placeholders seen
    int emitted = 0;       // integer digits written
    int fractionIndex = 0; // fraction placeholders seen
    bool inFraction = false;
    // Writes up to the given number of further digits; a count of zero or less writes nothing.
    // Separators depend on the digits left over, not on where the commas stand in the pattern.
    auto emitInteger = [&](int count) {
        for (int k = 0; k < count && emitted < integerCount; ++k) {
            out.push_back(integer[static_cast<std::size_t>(emitted++)]);
            const int remaining = integerCount - emitted;
            if (p.grouped && remaining > 0 && remaining % 3 == 0) out += culture.NumberGroupSeparator();
        }
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) out.push_back(s[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = s.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? s.size() : close;
            out.append(s.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (IsPlaceholder(c)) {
            // 12345 under "#-##" gives the first placeholder 5 - 2 = 3 digits and each later one a
            // single digit, hence "123-45". With a short number the count for the leading
            // placeholders is zero or negative, and they stay blank.
            if (!inFraction) {
                // Digits line up with the placeholders from the right; extra digits go to the first one.
                const int digitsForThis = integerCount - (p.integerPlaceholders - placeholder - 1) - emitted;
                ++placeholder;
                emitInteger(digitsForThis);
            } else {
                // A placeholder beyond the kept digits writes nothing but is still counted.
                if (fractionIndex < fractionKept) out.push_back(fraction[static_cast<std::size_t>(fractionIndex)]);
                ++fractionIndex;
            }
            continue;
        }
        if (c == '.' && !inFraction) {
            // Writes out digits that no placeholder has taken, as in ".00", where 12.5 must still
            // show its 12.
            emitInteger(integerCount);
            inFraction = true;
            // With no fraction digits kept the separator goes too: 3 under "0.#" is "3".
            if (fractionKept > 0) out += culture.NumberDecimalSeparator();
            continue;
        }
        // Analyse has already turned unquoted commas into grouping or scaling, so they are not
        // copied to the text.
        if (c == ',') continue;
        if (c == '%') {
            out += culture.PercentSymbol();
            continue;
        }
        out.push_back(c);
    }
    emitInteger(integerCount);
    return out;
}

} // namespace

namespace {

// Digits of a floating value as the format needs them: shortest for "R", the asked precision for a
// longer "G", else the type's general precision.
template <class T>
DecimalDigits FloatingDigits(T value, std::string_view format, int typePrecision) {
    // A longer fixed format does not draw more digits from the value: a double under "F20" starts
    // from 15 significant digits, and the rest are filled with zeros. Only "R" and a "G" above the
    // type's precision get a different buffer.
    Standard standard;
    if (ParseStandard(format, standard)) {
        if (standard.letter == 'R') return DecimalDigits::FromShortest(value);
        if (standard.letter == 'G' && standard.precision > typePrecision)
            return DecimalDigits::FromDouble(value, standard.precision);
    }
    return DecimalDigits::FromDouble(value, typePrecision);
}

} // namespace

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
    return FormatBuffer(FloatingDigits(value, format, 15), Source::Double, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
    return FormatBuffer(FloatingDigits(value, format, 7), Source::Float, format, culture);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const CultureInfo& culture) {
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    return FormatInteger(value < 0, magnitude, static_cast<std::uint64_t>(value), 8, format, culture);
}

std::string FormatNumber(std::int32_t value, std::string_view format, const CultureInfo& culture) {
    // Widened first so that -2147483648 can be negated. The width of 4 later lets FormatHex drop
    // the extended sign bits.
    const auto wide = static_cast<std::int64_t>(value);
    const std::uint64_t magnitude = wide < 0 ? static_cast<std::uint64_t>(-wide) : static_cast<std::uint64_t>(wide);
    return FormatInteger(value < 0, magnitude, static_cast<std::uint64_t>(wide), 4, format, culture);
}

std::string FormatNumber(std::uint64_t value, std::string_view format, const CultureInfo& culture) {
    // An unsigned value is its own magnitude and its own bit pattern, so it is passed for both.
    return FormatInteger(false, value, value, 8, format, culture);
}

std::string FormatNumber(std::uint32_t value, std::string_view format, const CultureInfo& culture) {
    return FormatInteger(false, value, value, 4, format, culture);
}

} // namespace base::runtime

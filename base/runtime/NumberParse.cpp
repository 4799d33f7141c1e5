// Number parsing with a culture's separators and the allowed NumberStyles.
#include "base/runtime/NumberFormat.h"

#include "base/runtime/TextScan.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace base::runtime {

namespace {

// An empty prefix never matches. Scan relies on this: a match on an empty group separator would
// advance by zero characters and its digit loop would not end.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Folds ASCII letters only, so "nan" equals "NaN", while other bytes, such as those of a UTF-8
// infinity sign, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The parts of a number text once the styles have been applied.
struct ParsedNumber {
    bool negative = false;
    // Digits with the separators removed; empty for a text such as ".5".
    std::string integerDigits;
    std::string fractionDigits;
    // Power of ten to apply to the digits, 0 when the text has no exponent part.
    long long exponent = 0;
};

bool IsBlank(char c) { return TextScan::IsBlank(c); }

// Walks the text once, left to right, moving i only past what the styles accept. Anything else
// stays unread, so the closing i == n test rejects it. A false return can leave out partly filled,
// so each caller passes a fresh ParsedNumber.
bool Scan(std::string_view text, const CultureInfo& culture, NumberStyles styles, ParsedNumber& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&](NumberStyles flag) {
        if (HasStyle(styles, flag))
            while (i < n && IsBlank(text[i])) ++i;
    };
    // The leading and trailing positions share one flag, so in "-5-" the second sign stays unread
    // and the text fails.
    auto acceptSign = [&](bool& seen) {
        if (seen) return;
        const std::string_view rest = text.substr(i);
        if (StartsWith(rest, culture.NegativeSign())) {
            out.negative = true;
            seen = true;
            i += culture.NegativeSign().size();
        } else if (StartsWith(rest, culture.PositiveSign())) {
            seen = true;
            i += culture.PositiveSign().size();
        }
    };

    // The currency symbol, at most once, before or after the digits.
    bool currencySeen = false;
    auto acceptCurrency = [&](NumberStyles white) {
        if (currencySeen || !HasStyle(styles, NumberStyles::AllowCurrencySymbol)) return;
        if (StartsWith(text.substr(i), culture.CurrencySymbol())) {
            currencySeen = true;
            i += culture.CurrencySymbol().size();
            skipBlanks(white);
        }
    };

    bool signSeen = false;
    bool parentheses = false;
    skipBlanks(NumberStyles::AllowLeadingWhite);
    acceptCurrency(NumberStyles::AllowLeadingWhite);
    if (HasStyle(styles, NumberStyles::AllowParentheses) && i < n && text[i] == '(') {
        parentheses = true;
        ++i;
    }
    if (HasStyle(styles, NumberStyles::AllowLeadingSign)) {
        acceptSign(signSeen);
        if (signSeen) skipBlanks(NumberStyles::AllowLeadingWhite);
    }
    // Trying the symbol on both sides of the sign admits "$-5" as well as "-$5" when "$" is the
    // culture's symbol.
    acceptCurrency(NumberStyles::AllowLeadingWhite);

    const std::string& decimal = culture.NumberDecimalSeparator();
    const std::string& group = culture.NumberGroupSeparator();
    bool anyDigit = false;
    // A group separator counts only after a digit, and group sizes are not checked, so "1,2,3"
    // reads as 123. If both separators are the same text, it is taken as the decimal one.
    while (i < n) {
        if (TextScan::IsDigit(text[i])) {
            out.integerDigits.push_back(text[i++]);
            anyDigit = true;
        } else if (anyDigit && HasStyle(styles, NumberStyles::AllowThousands) && StartsWith(text.substr(i), group) &&
                   group != decimal) {
            i += group.size();
        } else {
            break;
        }
    }
    if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && StartsWith(text.substr(i), decimal)) {
        i += decimal.size();
        while (i < n && TextScan::IsDigit(text[i])) {
            out.fractionDigits.push_back(text[i++]);
            anyDigit = true;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." alone does not.
    if (!anyDigit) return false;
    if (HasStyle(styles, NumberStyles::AllowExponent) && i < n && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead with j and moves i only once an exponent digit is found. In "1e+" i stays on
        // the 'e', so the text fails as not fully read.
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < n && TextScan::IsDigit(text[j])) {
            long long e = 0;
            while (j < n && TextScan::IsDigit(text[j])) {
                // Digits after the sixth significant one are read but dropped, which keeps e at
                // 999999 or less and free of overflow: "1e1234567" stores 123456.
                if (e < 100000) e = e * 10 + (text[j] - '0');
                ++j;
            }
            out.exponent = negativeExponent ? -e : e;
            i = j;
        }
    }
    skipBlanks(NumberStyles::AllowTrailingWhite);
    acceptCurrency(NumberStyles::AllowTrailingWhite);
    if (HasStyle(styles, NumberStyles::AllowTrailingSign)) {
        skipBlanks(NumberStyles::AllowTrailingWhite);
        acceptSign(signSeen);
    }
    if (parentheses) {
        skipBlanks(NumberStyles::AllowTrailingWhite);
        // Parentheses already mean minus, so "(5)" gives -5, while "(-5)", "(+5)" and an unclosed
        // "(5" fail.
        if (i >= n || text[i] != ')' || signSeen) return false;
        ++i;
        out.negative = true;
    }
    skipBlanks(NumberStyles::AllowTrailingWhite);
    return i == n;
}

// Infinity and NaN symbols, matched without regard to case.
bool ScanSymbol(std::string_view text, const CultureInfo& culture, double& out) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    const std::string_view core = text.substr(begin, end - begin);
    if (EqualsIgnoreCase(core, culture.NaNSymbol())) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // Positive infinity may carry the culture's plus sign or stand without it.
    if (EqualsIgnoreCase(core, culture.PositiveInfinitySymbol()) ||
        EqualsIgnoreCase(core, culture.PositiveSign() + culture.PositiveInfinitySymbol())) {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(core, culture.NegativeInfinitySymbol())) {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    return false;
}

} // namespace

// Rewrites the accepted parts in the form std::from_chars reads, whatever the culture: with ',' as
// decimal and '.' as group separator, "1.234,5e2" becomes "1234.5e2". The symbols are tried only
// when Scan rejects the text, and out is written only on success.
bool TryParseDouble(std::string_view text, double& out, const CultureInfo& culture, NumberStyles styles) {
    ParsedNumber parsed;
    if (!Scan(text, culture, styles, parsed)) return ScanSymbol(text, culture, out);
    std::string plain = parsed.integerDigits.empty() ? "0" : parsed.integerDigits;
    if (!parsed.fractionDigits.empty()) {
        plain.push_back('.');
        plain += parsed.fractionDigits;
    }
    if (parsed.exponent != 0) {
        plain.push_back('e');
        plain += std::to_string(parsed.exponent);
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range reads as an infinity; below it as zero.
        const bool hasNonZero = plain.find_first_of("123456789") < plain.find('e');
        value = parsed.exponent > 0 && hasNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != plain.data() + plain.size()) {
        return false;
    }
    // The sign is applied last, so "-0" gives negative zero.
    out = parsed.negative ? -value : value;
    return true;
}

// Works on the decimal digits and never goes through a double, so large values keep every digit.
// When the styles allow a point and exponent, "1.50e1" becomes digits "150" with the point after
// two of them, and the result is 15.
bool TryParseInt64(std::string_view text, std::int64_t& out, const CultureInfo& culture, NumberStyles styles) {
    ParsedNumber parsed;
    if (!Scan(text, culture, styles, parsed)) return false;
    // Move the point by the exponent; every digit after it must be zero.
    std::string digits = parsed.integerDigits + parsed.fractionDigits;
    long long point = static_cast<long long>(parsed.integerDigits.size()) + parsed.exponent;
    // A negative point puts every digit behind it, so the loop below starts at 0: "5e-3" fails,
    // "0e-3" gives 0.
    if (point < 0) point = 0;
    for (std::size_t k = static_cast<std::size_t>(point); k < digits.size(); ++k)
        if (digits[k] != '0') return false;
    if (static_cast<std::size_t>(point) < digits.size()) digits.resize(static_cast<std::size_t>(point));
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    // Zero returns before the size limit below, so "0e999" is 0 and not out of range.
    if (firstNonZero == std::string::npos) {
        out = 0;
        return true;
    }
    if (static_cast<long long>(digits.size()) < point) {
        // Tested before the append, so that an exponent such as 999999 does not build a long run
        // of zeros. For "12e2" the point is 4 and the digits become "1200".
        if (point > 40) return false;
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    std::uint64_t magnitude = 0;
    // Taken after the append, which may move the buffer. The index firstNonZero still holds
    // because zeros are added only at the end.
    const char* begin = digits.data() + firstNonZero;
    const auto [ptr, ec] = std::from_chars(begin, digits.data() + digits.size(), magnitude);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    // The negative side reaches one further: 9223372036854775808 is accepted only with a minus.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (parsed.negative ? 1 : 0);
    if (magnitude > limit) return false;
    // Unsigned subtraction wraps, so a magnitude of 2^63 becomes INT64_MIN without negating a
    // signed value.
    out = parsed.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// Parses in 64 bits, then narrows: "2147483648" parses but is refused here, and out keeps its
// value.
bool TryParseInt32(std::string_view text, std::int32_t& out, const CultureInfo& culture, NumberStyles styles) {
    std::int64_t wide = 0;
    if (!TryParseInt64(text, wide, culture, styles) || wide < INT32_MIN || wide > INT32_MAX) return false;
    out = static_cast<std::int32_t>(wide);
    return true;
}

} // namespace base::runtime

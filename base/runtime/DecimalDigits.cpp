#include "base/runtime/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace base::runtime {

DecimalDigits DecimalDigits::FromScientific(bool negative, const char* begin, const char* end) {
    // "d[.ddd]e[+-]xx" as written by std::to_chars, without a sign.
    DecimalDigits d;
    d._negative = negative;
    const char* p = begin;
    while (p < end && *p != 'e') {
        if (*p != '.') d._digits.push_back(*p);
        ++p;
    }
    int exponent = 0;
    if (p < end) {
        ++p;
        if (p < end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    d._scale = exponent + 1;
    d.Trim();
    return d;
}

DecimalDigits DecimalDigits::FromDouble(double value, int significant) {
    DecimalDigits d;
    d._negative = std::signbit(value);
    if (std::isnan(value)) {
        d._nan = true;
        d._negative = false;
        return d;
    }
    if (std::isinf(value)) {
        d._infinity = true;
        return d;
    }
    char buffer[128];
    const int precision = significant < 1 ? 0 : (significant > 100 ? 99 : significant - 1);
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision);
    return FromScientific(d._negative, buffer, result.ptr);
}

DecimalDigits DecimalDigits::FromShortest(double value) {
    if (std::isnan(value) || std::isinf(value)) return FromDouble(value, 1);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::signbit(value), buffer, result.ptr);
}

DecimalDigits DecimalDigits::FromShortest(float value) {
    if (std::isnan(value) || std::isinf(value)) return FromDouble(value, 1);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::signbit(value), buffer, result.ptr);
}

DecimalDigits DecimalDigits::FromInteger(bool negative, std::uint64_t magnitude) {
    DecimalDigits d;
    d._negative = negative;
    d._digits = std::to_string(magnitude);
    d._scale = static_cast<int>(d._digits.size());
    d.Trim();
    return d;
}

void DecimalDigits::Trim() {
    std::size_t lead = 0;
    while (lead < _digits.size() && _digits[lead] == '0') ++lead;
    _digits.erase(0, lead);
    _scale -= static_cast<int>(lead);
    while (!_digits.empty() && _digits.back() == '0') _digits.pop_back();
    if (_digits.empty()) _scale = 0;
}

void DecimalDigits::RoundAt(int keep) {
    if (_digits.empty() || keep >= static_cast<int>(_digits.size())) return;
    if (keep < 0) {
        _digits.clear();
        _scale = 0;
        return;
    }
    const bool up = _digits[static_cast<std::size_t>(keep)] >= '5';
    _digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && _digits[static_cast<std::size_t>(i)] == '9') _digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++_digits[static_cast<std::size_t>(i)];
        } else {
            _digits.insert(_digits.begin(), '1');
            ++_scale;
        }
    }
    Trim();
}

std::string DecimalDigits::IntegerDigits() const {
    if (_scale <= 0) return {};
    std::string out = _digits.substr(0, static_cast<std::size_t>(_scale));
    out.append(static_cast<std::size_t>(_scale) - out.size(), '0');
    return out;
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string out;
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const int index = _scale + i;
        out.push_back(index >= 0 && index < static_cast<int>(_digits.size()) ? _digits[static_cast<std::size_t>(index)]
                                                                             : '0');
    }
    return out;
}

} // namespace base::runtime

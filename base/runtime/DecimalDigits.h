#pragma once
// A number as decimal digits and a scale, the working form of the number formatter: the value is
// 0.d1d2d3... x 10^scale. Rounding works on these digits, half away from zero.

#include <algorithm>
#include <cstdint>
#include <string>

namespace base::runtime {

class DecimalDigits {
public:
    // `significant` digits, correctly rounded from the binary value.
    static DecimalDigits FromDouble(double value, int significant);
    // The fewest digits that read back as the same value.
    static DecimalDigits FromShortest(double value);
    static DecimalDigits FromShortest(float value);
    static DecimalDigits FromInteger(bool negative, std::uint64_t magnitude);

    bool IsNegative() const { return _negative; }
    bool IsZero() const { return _digits.empty() && !_nan && !_infinity; }
    bool IsNaN() const { return _nan; }
    bool IsInfinity() const { return _infinity; }
    // Significant digits without leading or trailing zeros; empty for zero.
    const std::string& Digits() const { return _digits; }
    int Scale() const { return _scale; }

    void RoundToSignificant(int count) { RoundAt(count); }
    void RoundAtDecimals(int decimals) { RoundAt(_scale + decimals); }
    void MultiplyByPowerOfTen(int power) {
        if (!_digits.empty()) _scale += power;
    }

    // The digits before the point (empty below one) and `count` digits after it.
    std::string IntegerDigits() const;
    std::string FractionDigits(int count) const;
    int FractionCount() const { return std::max(0, static_cast<int>(_digits.size()) - _scale); }

private:
    static DecimalDigits FromScientific(bool negative, const char* begin, const char* end);
    void RoundAt(int keep);
    void Trim();

    bool _negative = false;
    bool _nan = false;
    bool _infinity = false;
    std::string _digits;
    int _scale = 0;
};

} // namespace base::runtime

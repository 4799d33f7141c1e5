/*
 * Does arithmetic, roots, logarithms, powers and inverse trigonometry on signed 64-bit numbers
 * with 32 fractional bits, so 1.5 is raw 6442450944. The operators saturate at MaxValue or
 * MinValue on overflow, while FastAdd, FastSub and FastMul wrap. Pow is built from Log2 and Pow2,
 * and Acos from Sqrt and Atan. Constructing from a std::int64_t takes the raw value, but from an
 * int a whole number, so the argument's type matters.
 */
#include "core/data/Fixed64.h"

#include "base/runtime/CultureInfo.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace quarnis::Vanto::DataStructures {

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;

// Signed overflow is undefined in C++, so the helpers below compute in unsigned form, which wraps,
// and convert back.
constexpr u64 Bits(i64 v) { return static_cast<u64>(v); }
constexpr i64 Signed(u64 v) { return static_cast<i64>(v); }
constexpr i64 WrapAdd(i64 a, i64 b) { return Signed(Bits(a) + Bits(b)); }
constexpr i64 WrapSub(i64 a, i64 b) { return Signed(Bits(a) - Bits(b)); }
constexpr i64 WrapShl(i64 a, int n) { return Signed(Bits(a) << n); }
// Also right for MIN_VALUE, whose magnitude 2^63 fits only in the unsigned type.
constexpr u64 Magnitude(i64 v) { return v >= 0 ? Bits(v) : 0 - Bits(v); }

// Adds with wrapping and records whether the signed sum overflowed.
constexpr i64 AddOverflowHelper(i64 x, i64 y, bool& overflow) {
    i64 sum = WrapAdd(x, y);
    // This bit is the carry into the sign bit. operator* reads the flag only when both operands
    // are positive.
    overflow |= ((x ^ y ^ sum) & Fixed64::MIN_VALUE) != 0;
    return sum;
}

// The cast cuts toward zero. The range test is negated so that NaN, which fails every comparison,
// is caught by it too.
i64 FromScaled(double scaled) {
    // Beyond the range the conversion is undefined in C++; such values are stored as MIN_VALUE.
    if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0)) return Fixed64::MIN_VALUE;
    return static_cast<i64>(scaled);
}

} // namespace

Fixed64 Fixed64::FromFloat(float value) {
    // Scaling by a power of two adds no rounding, but the float's own error stays: 0.1f gives raw
    // 429496736, while FromDouble(0.1) gives 429496729.
    float scaled = value * static_cast<float>(ONE);
    return Fixed64(FromScaled(static_cast<double>(scaled)));
}

Fixed64 Fixed64::FromDouble(double value) { return Fixed64(FromScaled(value * static_cast<double>(ONE))); }

Fixed64 Fixed64::FromThousands(int thousands) { return Fixed64(thousands) / Thousand; }
Fixed64 Fixed64::FromThousands(std::int64_t thousands) { return FromLong(thousands) / Thousand; }

std::string Fixed64::ToString() const {
    // Exact: the ten-decimal rounding (halves away from zero) of raw / 2^32.
    u64 magnitude = Magnitude(_rawValue);
    u64 whole = magnitude >> FRACTIONAL_PLACES;
    u64 fraction = magnitude & 0xFFFFFFFFu;
    // fraction * 10^10 / 2^32 = fraction * 9765625 / 2^22, which fits in 64 bits. The smallest step,
    // 2^-32, is above half of 10^-10, so nothing rounds to zero and no rounding carries into `whole`.
    u64 scaled = ((fraction * 9765625u) + (u64{1} << 21)) >> 22;
    std::string digits;
    if (scaled != 0) {
        digits = std::to_string(scaled);
        // Leading zeros must be restored before trailing ones are trimmed: 0.0625 scales to
        // 625000000, is padded to "0625000000" and ends as "0625".
        digits.insert(0, 10 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    std::string text = _rawValue < 0 ? "-" : "";
    text += std::to_string(whole);
    if (!digits.empty()) text += base::runtime::CultureInfo::Current().NumberDecimalSeparator() + digits;
    return text;
}

Fixed64 Fixed64::Abs(Fixed64 v) {
    // MIN_VALUE has no positive counterpart, so it saturates; FastAbs would return it unchanged.
    if (v._rawValue == MIN_VALUE) return MaxValue;
    return FastAbs(v);
}

Fixed64 Fixed64::FastAbs(Fixed64 v) {
    // The mask is 0 or -1. For raw -5, adding -1 gives -6, and flipping all bits gives 5.
    i64 mask = v._rawValue >> 63;
    return Fixed64(WrapAdd(v._rawValue, mask) ^ mask);
}

// Clearing the fraction bits rounds down for negatives too, since -1.5 is stored as -2 plus 0.5.
Fixed64 Fixed64::Floor(Fixed64 v) { return Fixed64(Signed(Bits(v._rawValue) & 0xFFFFFFFF00000000u)); }

Fixed64 Fixed64::Ceiling(Fixed64 v) {
    bool hasFraction = (v._rawValue & 0xFFFFFFFF) != 0;
    return hasFraction ? Floor(v) + One : v;
}

Fixed64 Fixed64::Round(Fixed64 v) {
    i64 fraction = v._rawValue & 0xFFFFFFFF;
    Fixed64 integral = Floor(v);
    if (fraction < 0x80000000) return integral;
    if (fraction > 0x80000000) return integral + One;
    // An exact half goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    return (integral._rawValue & ONE) == 0 ? integral : integral + One;
}

Fixed64 operator+(Fixed64 x, Fixed64 y) {
    i64 xl = x._rawValue, yl = y._rawValue;
    i64 sum = WrapAdd(xl, yl);
    // A sum can overflow only if both operands have the same sign and the result has the other
    // one.
    if ((~(xl ^ yl) & (xl ^ sum) & Fixed64::MIN_VALUE) != 0) sum = xl > 0 ? Fixed64::MAX_VALUE : Fixed64::MIN_VALUE;
    return Fixed64(sum);
}

Fixed64 operator-(Fixed64 x, Fixed64 y) {
    i64 xl = x._rawValue, yl = y._rawValue;
    i64 diff = WrapSub(xl, yl);
    // A difference can overflow only if the signs differ and the result's sign is not that of x.
    if (((xl ^ yl) & (xl ^ diff) & Fixed64::MIN_VALUE) != 0) diff = xl < 0 ? Fixed64::MIN_VALUE : Fixed64::MAX_VALUE;
    return Fixed64(diff);
}

Fixed64 Fixed64::FastAdd(Fixed64 x, Fixed64 y) { return Fixed64(WrapAdd(x._rawValue, y._rawValue)); }
Fixed64 Fixed64::FastSub(Fixed64 x, Fixed64 y) { return Fixed64(WrapSub(x._rawValue, y._rawValue)); }

namespace {

struct Partials {
    i64 lolo; // high part already shifted down
    i64 lohi;
    i64 hilo;
    i64 hihi;
};

// The high halves keep the sign and the low halves are unsigned, so the split holds for negatives.
// For 1.5 * 1.5 the parts stand for 0.25, 0.5, 0.5 and 1, which add up to 2.25.
Partials Split(i64 xl, i64 yl) {
    u64 xlo = Bits(xl) & 0xFFFFFFFFu;
    i64 xhi = xl >> 32;
    u64 ylo = Bits(yl) & 0xFFFFFFFFu;
    i64 yhi = yl >> 32;
    return {Signed((xlo * ylo) >> 32), static_cast<i64>(xlo) * yhi, xhi * static_cast<i64>(ylo), xhi * yhi};
}

} // namespace

Fixed64 operator*(Fixed64 x, Fixed64 y) {
    i64 xl = x._rawValue, yl = y._rawValue;
    Partials p = Split(xl, yl);
    bool overflow = false;
    i64 sum = AddOverflowHelper(p.lolo, p.lohi, overflow);
    sum = AddOverflowHelper(sum, p.hilo, overflow);
    sum = AddOverflowHelper(sum, WrapShl(p.hihi, 32), overflow);

    bool sameSigns = ((xl ^ yl) & Fixed64::MIN_VALUE) == 0;
    if (sameSigns) {
        if (sum < 0 || (overflow && xl > 0)) return Fixed64::MaxValue;
    } else if (sum > 0) {
        return Fixed64::MinValue;
    }
    // The upper half of hihi must be mere sign extension, or the shift by 32 lost bits: 100000 *
    // 100000 leaves 2 there and saturates.
    i64 topCarry = p.hihi >> 32;
    if (topCarry != 0 && topCarry != -1) return sameSigns ? Fixed64::MaxValue : Fixed64::MinValue;
    if (!sameSigns) {
        i64 posOp = xl > yl ? xl : yl;
        i64 negOp = xl < yl ? xl : yl;
        // With both magnitudes above one, the product must lie below the negative operand; a
        // larger sum has wrapped.
        if (sum > negOp && negOp < -Fixed64::ONE && posOp > Fixed64::ONE) return Fixed64::MinValue;
    }
    return Fixed64(sum);
}

Fixed64 Fixed64::FastMul(Fixed64 x, Fixed64 y) {
    Partials p = Split(x._rawValue, y._rawValue);
    return Fixed64(WrapAdd(WrapAdd(WrapAdd(p.lolo, p.lohi), p.hilo), WrapShl(p.hihi, 32)));
}

Fixed64 operator/(Fixed64 x, Fixed64 y) {
    i64 xl = x._rawValue, yl = y._rawValue;
    if (yl == 0) throw std::domain_error("Attempted to divide by zero.");
    u64 remainder = Magnitude(xl);
    u64 divider = Magnitude(yl);
    u64 quotient = 0;
    // One bit more than the 32 fractional ones is computed, for the rounding at the end. Tracing 1
    // / 2: the divider shrinks from 2^33 to 2 and bitPos to 1, the quotient becomes 2^32, and the
    // final halving gives 2^31, which is 0.5.
    int bitPos = Fixed64::NUM_BITS / 2 + 1;
    bool sameSigns = ((xl ^ yl) & Fixed64::MIN_VALUE) == 0;

    // Dividers with trailing zeros need fewer rounds.
    while ((divider & 0xF) == 0 && bitPos >= 4) {
        divider >>= 4;
        bitPos -= 4;
    }
    while (remainder != 0 && bitPos >= 0) {
        // Shifts as far as possible without pushing set bits out of the top, which produces many
        // quotient bits per round.
        int shift = std::countl_zero(remainder);
        if (shift > bitPos) shift = bitPos;
        remainder <<= shift;
        bitPos -= shift;
        u64 d = remainder / divider;
        remainder %= divider;
        quotient += d << bitPos;
        // Set bits in the top bitPos places of d would be lost in the shift, so the quotient does
        // not fit.
        if ((d & ~(~u64{0} >> bitPos)) != 0) return sameSigns ? Fixed64::MaxValue : Fixed64::MinValue;
        remainder <<= 1;
        --bitPos;
    }
    i64 result = Signed((quotient + 1) >> 1);
    return Fixed64(sameSigns ? result : -result);
}

Fixed64 operator%(Fixed64 x, Fixed64 y) {
    if (x._rawValue == Fixed64::MIN_VALUE && y._rawValue == -1) return Fixed64::Zero;
    return Fixed64::FastMod(x, y);
}

Fixed64 Fixed64::FastMod(Fixed64 x, Fixed64 y) {
    if (y._rawValue == 0) throw std::domain_error("Attempted to divide by zero.");
    if (y._rawValue == -1) return Zero; // every remainder by -1 is 0; MIN_VALUE % -1 would trap
    // Both operands share one scale, so the raw remainder needs no correction. It takes the sign
    // of x: -1.5 % 1 is -0.5.
    return Fixed64(x._rawValue % y._rawValue);
}

// Saturating here means that negating a negative value always gives a positive one, which Pow2 and
// Atan rely on.
Fixed64 operator-(Fixed64 x) { return x._rawValue == Fixed64::MIN_VALUE ? Fixed64::MaxValue : Fixed64(-x._rawValue); }

Fixed64 Fixed64::Sqrt(Fixed64 x) {
    i64 xl = x._rawValue;
    if (xl < 0) throw std::out_of_range("Negative value passed to Sqrt");
    // The raw result is the root of raw * 2^32, too wide for 64 bits, hence the two passes. For
    // 4.0, raw 2^34, the first leaves 2^17, the shift makes 2^49, and sixteen halvings in the
    // second give 2^33, which is 2.0.
    u64 num = Bits(xl);
    u64 result = 0;
    u64 bit = u64{1} << (NUM_BITS - 2);
    while (bit > num) bit >>= 2;

    // Two passes: the first for the high 32 bits, the second after shifting up for the fraction.
    for (int pass = 0; pass < 2; ++pass) {
        while (bit != 0) {
            if (num >= result + bit) {
                num -= result + bit;
                result = (result >> 1) + bit;
            } else {
                result >>= 1;
            }
            bit >>= 2;
        }
        if (pass == 0) {
            if (num > (u64{1} << (NUM_BITS / 2)) - 1) {
                // The remainder would overflow when shifted: fold half a unit into both.
                num -= result;
                num = (num << (NUM_BITS / 2)) - 0x80000000u;
                result = (result << (NUM_BITS / 2)) + 0x80000000u;
            } else {
                num <<= (NUM_BITS / 2);
                result <<= (NUM_BITS / 2);
            }
            bit = u64{1} << (NUM_BITS / 2 - 2);
        }
    }
    // A remainder above the result means the true root lies more than half a step higher, so this
    // rounds to nearest.
    if (num > result) ++result;
    return Fixed64(Signed(result));
}

Fixed64 Fixed64::Log2(Fixed64 x) {
    if (x._rawValue <= 0) throw std::out_of_range("Non-positive value passed to Ln");
    i64 b = i64{1} << (FRACTIONAL_PLACES - 1);
    i64 y = 0;
    i64 rawX = x._rawValue;
    // Brings the value into the range from 1 up to 2, counting each doubling or halving as a whole
    // unit of the logarithm.
    while (rawX < ONE) {
        rawX <<= 1;
        y -= ONE;
    }
    while (rawX >= (ONE << 1)) {
        rawX >>= 1;
        y += ONE;
    }
    Fixed64 z(rawX);
    for (int i = 0; i < FRACTIONAL_PLACES; ++i) {
        // Squaring doubles the remaining logarithm, so reaching 2 means the next binary digit is
        // 1. For 3: y is 1 and z is 1.5; the square 2.25 adds 0.5, and z goes on as 1.125.
        z = FastMul(z, z);
        if (z._rawValue >= (ONE << 1)) {
            z = Fixed64(z._rawValue >> 1);
            y += b;
        }
        b >>= 1;
    }
    return Fixed64(y);
}

Fixed64 Fixed64::Ln(Fixed64 x) { return FastMul(Log2(x), Ln2); }

Fixed64 Fixed64::Pow2(Fixed64 x) {
    if (x._rawValue == 0) return One;
    bool neg = x._rawValue < 0;
    if (neg) x = -x;
    if (x == One) return neg ? One / Fixed64(2) : Fixed64(2);
    if (x >= Log2Max) return neg ? One / MaxValue : MaxValue;

    // 2^(n + f) is 2^f shifted left by n: 2.5 gives about 1.41421 from the series, then about
    // 5.65685.
    int integerPart = static_cast<int>(x._rawValue >> FRACTIONAL_PLACES);
    x = Fixed64(x._rawValue & 0xFFFFFFFF);
    // Taylor series of 2^x = e^(x ln 2) on the fraction.
    Fixed64 result = One;
    Fixed64 term = One;
    int i = 1;
    // The fraction and ln 2 are both below one, so the terms shrink to raw zero and the loop ends.
    while (term._rawValue != 0) {
        term = FastMul(FastMul(x, term), Ln2) / Fixed64(i);
        result = result + term;
        ++i;
    }
    result = Fixed64(WrapShl(result._rawValue, integerPart));
    if (neg) result = One / result;
    return result;
}

Fixed64 Fixed64::Pow(Fixed64 b, Fixed64 e) {
    // Tested before the zero base, so 0 to the power 0 is 1. A negative base otherwise reaches
    // Log2, which throws.
    if (b == One || e._rawValue == 0) return One;
    if (b._rawValue == 0) {
        if (e._rawValue < 0) throw std::domain_error("Attempted to divide by zero.");
        return Zero;
    }
    return Pow2(e * Log2(b));
}

Fixed64 Fixed64::Atan(Fixed64 z) {
    if (z._rawValue == 0) return Zero;
    bool neg = z._rawValue < 0;
    if (neg) z = -z;
    bool invert = z > One;
    // atan(z) = pi/2 - atan(1/z) keeps the series argument at or below 1, where it converges
    // quickly.
    if (invert) z = One / z;

    Fixed64 result = One;
    Fixed64 term = One;
    Fixed64 zSq = z * z;
    Fixed64 zSq2 = zSq * Fixed64(2);
    Fixed64 zSqPlusOne = zSq + One;
    Fixed64 zSq12 = zSqPlusOne * Fixed64(2);
    Fixed64 dividend = zSq2;
    Fixed64 divisor = zSqPlusOne * Fixed64(3);
    for (int i = 2; i < 30; ++i) {
        // Each term is the previous one times 2k z^2 / ((2k + 1)(1 + z^2)). For z = 1 the factors
        // are 2/6, then 4/10.
        term = term * (dividend / divisor);
        result = result + term;
        dividend = dividend + zSq2;
        divisor = divisor + zSq12;
        if (term._rawValue == 0) break;
    }
    result = result * z / zSqPlusOne;
    // The reductions are undone in reverse order: first the inversion, then the sign.
    if (invert) result = PiOver2 - result;
    if (neg) result = -result;
    return result;
}

Fixed64 Fixed64::Atan2(Fixed64 y, Fixed64 x) {
    // Handled first because y / x would throw.
    if (x._rawValue == 0) {
        if (y._rawValue > 0) return PiOver2;
        if (y._rawValue == 0) return Zero;
        return -PiOver2;
    }
    // 0.28 in the stored raw form, as saved values rely on.
    constexpr Fixed64 c(std::int64_t{1202590842});
    Fixed64 z = y / x;
    // For a very steep ratio the denominator saturates, and the angle is taken as a quarter turn
    // with the sign of y.
    if (One + (c * z) * z == MaxValue) return y._rawValue < 0 ? -PiOver2 : PiOver2;
    if (Abs(z) < One) {
        Fixed64 atan = z / (One + (c * z) * z);
        // The ratio loses the half-plane, so a negative x shifts by pi: y = 1, x = -2 gives -0.467
        // + pi, about 2.674.
        if (x._rawValue < 0) return y._rawValue < 0 ? atan - Pi : atan + Pi;
        return atan;
    }
    Fixed64 atan = PiOver2 - z / (z * z + c);
    return y._rawValue < 0 ? atan - Pi : atan;
}

Fixed64 Fixed64::Acos(Fixed64 x) {
    if (x < -One || x > One)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'x')");
    // Avoids dividing by zero below.
    if (x._rawValue == 0) return PiOver2;
    Fixed64 result = Atan(Sqrt(One - x * x) / x);
    // Atan is negative for negative x, and adding pi moves it into the upper half: -0.5 gives
    // -1.0472 + pi, about 2.0944.
    return x._rawValue < 0 ? result + Pi : result;
}

} // namespace quarnis::Vanto::DataStructures

#pragma once
// A deterministic Q31.32 fixed-point number: one signed 64-bit raw value with 32 fraction bits.
// Arithmetic saturates instead of wrapping (the Fast* forms wrap), and the functions use integer
// operations only, so every device computes the same bits.
//
// Note the two integer constructors: Fixed64(int) is a whole number, Fixed64(std::int64_t) a raw
// value (Fixed64(1) is one, Fixed64(std::int64_t{1}) is 2^-32). FromRaw says the latter plainly.

#include <compare>
#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures {

class Fixed64 {
public:
    static constexpr std::int64_t MAX_VALUE = INT64_MAX;
    static constexpr std::int64_t MIN_VALUE = INT64_MIN;
    static constexpr std::int64_t ONE = std::int64_t{1} << 32;
    static constexpr std::int64_t PI = 13493037704;
    static constexpr std::int64_t PI_OVER_2 = 6746518852;
    static constexpr std::int64_t PI_TIMES_2 = 26986075409;
    static constexpr std::int64_t LOG2MAX = 133143986176;  // 31
    static constexpr std::int64_t LOG2MIN = -137438953472; // -32
    static constexpr std::int64_t LN2 = 2977044471;
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    static constexpr int FRACTIONAL_PLACES_FOR_THOUSANDS = 29;
    static constexpr std::int64_t ONE_THOUSANDS = std::int64_t{1} << FRACTIONAL_PLACES_FOR_THOUSANDS;

    static const Fixed64 MaxValue;
    static const Fixed64 MinValue;
    static const Fixed64 One;
    static const Fixed64 Zero;
    static const Fixed64 Pi;
    static const Fixed64 PiOver2;
    static const Fixed64 PiTimes2;
    static const Fixed64 PiInv;
    static const Fixed64 PiOver2Inv;
    static const Fixed64 Log2Max;
    static const Fixed64 Log2Min;
    static const Fixed64 Ln2;
    static const Fixed64 Thousand;

    constexpr Fixed64() = default;
    constexpr explicit Fixed64(std::int64_t rawValue) : _rawValue(rawValue) {}
    constexpr explicit Fixed64(int value) : _rawValue(static_cast<std::int64_t>(value) * ONE) {}

    static constexpr Fixed64 FromRaw(std::int64_t rawValue) { return Fixed64(rawValue); }
    // Only the low 32 bits of the value survive: stored data was made this way.
    static constexpr Fixed64 FromLong(std::int64_t value) {
        return Fixed64(static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << FRACTIONAL_PLACES));
    }
    // Truncates toward zero; NaN and values beyond the range give the raw value MIN_VALUE.
    static Fixed64 FromFloat(float value);
    static Fixed64 FromDouble(double value);
    static Fixed64 FromThousands(int thousands);
    static Fixed64 FromThousands(std::int64_t thousands);
    // raw = wholeNumbers * 2^32 + thousands * 2^29, wrapping (kept bit for bit; nothing calls it).
    static constexpr Fixed64 WithThousands(std::int64_t wholeNumbers, std::int64_t thousands) {
        return Fixed64(static_cast<std::int64_t>((static_cast<std::uint64_t>(wholeNumbers) << FRACTIONAL_PLACES) +
                                                 static_cast<std::uint64_t>(thousands) * ONE_THOUSANDS));
    }

    constexpr std::int64_t RawValue() const { return _rawValue; }

    // Arithmetic shift: rounds toward minus infinity.
    constexpr explicit operator std::int64_t() const { return _rawValue >> FRACTIONAL_PLACES; }
    explicit operator float() const { return static_cast<float>(_rawValue) / static_cast<float>(ONE); }
    explicit operator double() const { return static_cast<double>(_rawValue) / static_cast<double>(ONE); }

    // At most ten decimals, no trailing zeros, in the current culture's decimal separator.
    std::string ToString() const;
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(_rawValue) ^
                                         static_cast<std::uint32_t>(static_cast<std::uint64_t>(_rawValue) >> 32));
    }
    constexpr bool Equals(Fixed64 other) const { return _rawValue == other._rawValue; }
    constexpr int CompareTo(Fixed64 other) const {
        return _rawValue < other._rawValue ? -1 : (_rawValue > other._rawValue ? 1 : 0);
    }
    friend constexpr bool operator==(Fixed64 a, Fixed64 b) { return a._rawValue == b._rawValue; }
    friend constexpr std::strong_ordering operator<=>(Fixed64 a, Fixed64 b) { return a._rawValue <=> b._rawValue; }

    static constexpr Fixed64 Max(Fixed64 a, Fixed64 b) { return a < b ? b : a; }
    static constexpr Fixed64 Min(Fixed64 a, Fixed64 b) { return b < a ? b : a; }
    // min wins when min > max.
    static constexpr Fixed64 Clamp(Fixed64 v, Fixed64 min, Fixed64 max) { return Max(Min(v, max), min); }

    static constexpr int Sign(Fixed64 v) { return v._rawValue < 0 ? -1 : (v._rawValue > 0 ? 1 : 0); }
    static Fixed64 Abs(Fixed64 v);
    static Fixed64 FastAbs(Fixed64 v);
    static Fixed64 Floor(Fixed64 v);
    static Fixed64 Ceiling(Fixed64 v);
    // Halves go to the even neighbour.
    static Fixed64 Round(Fixed64 v);

    friend Fixed64 operator+(Fixed64 x, Fixed64 y);
    friend Fixed64 operator-(Fixed64 x, Fixed64 y);
    friend Fixed64 operator*(Fixed64 x, Fixed64 y);
    // A zero divisor throws std::domain_error.
    friend Fixed64 operator/(Fixed64 x, Fixed64 y);
    friend Fixed64 operator%(Fixed64 x, Fixed64 y);
    friend Fixed64 operator-(Fixed64 x);
    Fixed64& operator+=(Fixed64 y) { return *this = *this + y; }
    Fixed64& operator-=(Fixed64 y) { return *this = *this - y; }
    Fixed64& operator*=(Fixed64 y) { return *this = *this * y; }
    Fixed64& operator/=(Fixed64 y) { return *this = *this / y; }

    static Fixed64 FastAdd(Fixed64 x, Fixed64 y);
    static Fixed64 FastSub(Fixed64 x, Fixed64 y);
    static Fixed64 FastMul(Fixed64 x, Fixed64 y);
    // The raw remainder; a zero divisor throws std::domain_error (MIN_VALUE % -1 is 0 rather than a trap).
    static Fixed64 FastMod(Fixed64 x, Fixed64 y);

    // Negative values throw std::out_of_range "Negative value passed to Sqrt" (argument "x").
    static Fixed64 Sqrt(Fixed64 x);
    static Fixed64 Pow2(Fixed64 x);
    // Values <= 0 throw std::out_of_range "Non-positive value passed to Ln" (argument "x").
    static Fixed64 Log2(Fixed64 x);
    static Fixed64 Ln(Fixed64 x);
    // Pow(0, e < 0) throws std::domain_error.
    static Fixed64 Pow(Fixed64 b, Fixed64 e);
    static Fixed64 Atan(Fixed64 z);
    static Fixed64 Atan2(Fixed64 y, Fixed64 x);
    // Outside -1..1 throws std::out_of_range (argument "x").
    static Fixed64 Acos(Fixed64 x);

private:
    std::int64_t _rawValue = 0;
};

inline constexpr Fixed64 Fixed64::MaxValue{Fixed64::MAX_VALUE};
inline constexpr Fixed64 Fixed64::MinValue{Fixed64::MIN_VALUE};
inline constexpr Fixed64 Fixed64::One{Fixed64::ONE};
inline constexpr Fixed64 Fixed64::Zero{std::int64_t{0}};
inline constexpr Fixed64 Fixed64::Pi{Fixed64::PI};
inline constexpr Fixed64 Fixed64::PiOver2{Fixed64::PI_OVER_2};
inline constexpr Fixed64 Fixed64::PiTimes2{Fixed64::PI_TIMES_2};
inline constexpr Fixed64 Fixed64::PiInv{std::int64_t{1367130551}};
inline constexpr Fixed64 Fixed64::PiOver2Inv{std::int64_t{2734261102}};
inline constexpr Fixed64 Fixed64::Log2Max{Fixed64::LOG2MAX};
inline constexpr Fixed64 Fixed64::Log2Min{Fixed64::LOG2MIN};
inline constexpr Fixed64 Fixed64::Ln2{Fixed64::LN2};
inline constexpr Fixed64 Fixed64::Thousand{std::int64_t{4294967296000}};

} // namespace quarnis::Vanto::DataStructures

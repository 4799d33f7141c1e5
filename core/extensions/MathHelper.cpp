/*
 * Clamps, wraps, rounds and reinterprets numbers without keeping state between calls. The double
 * form of Round picks the rounding mode for the float form and for both RoundToInt forms, which
 * then pass the result through ToInt32 for the range check. RoundToXLeadingDigits takes its scale
 * from CountDigits.
 */
#include "core/extensions/MathHelper.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis::Vanto::Utils::Helpers {

namespace {

// The mode is printed as its number, since a value cast from outside the enum has no name.
[[noreturn]] void BadMode(MathHelper::RoundingMode mode) {
    throw std::out_of_range("roundingMode: " + std::to_string(static_cast<std::int32_t>(mode)));
}

// Halves to even, exactly: v - floor(v) is exact for every finite double, so no addition can round a
// value just below a half up (floor(v + 0.5) does, e.g. for 0.49999999999999994 and odd integers
// from 2^52).
double NearestEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction < 0.5) return down;
    if (fraction > 0.5) return down + 1.0;
    // Exactly half: 2.5 has down = 2, which is even and stays; 3.5 has down = 3 and becomes 4;
    // -2.5 has down = -3 and becomes -2. Infinities and NaN also get here, because their fraction
    // is NaN, and come out unchanged.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// Expects a value that is already rounded: 2147483647.4 fits after Floor but not after Ceil. The
// range test is written as a negation so that NaN, which fails both comparisons, is refused too.
std::int32_t ToInt32(double rounded) {
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(rounded);
}

} // namespace

// NaN fails both comparisons and is returned as it is.
float MathHelper::Saturate(float value) {
    if (value < 0) return 0;
    return value > 1.0f ? 1.0f : value;
}

std::int32_t MathHelper::Limit(std::int32_t value, std::int32_t min, std::int32_t max) {
    return value < min ? min : (value > max ? max : value);
}
float MathHelper::Limit(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
double MathHelper::Limit(double value, double min, double max) {
    return value < min ? min : (value > max ? max : value);
}

std::int32_t MathHelper::PositiveModulo(std::int32_t x, std::int32_t m) {
    if (m == 0) throw std::domain_error("Attempted to divide by zero.");
    if (m == -1) return 0; // the smallest int over -1 would overflow
    const std::int32_t r = x % m;
    // The remainder takes the sign of x, so -7 over 3 gives -1 and is shifted to 2.
    return r < 0 ? r + m : r;
}

float MathHelper::PositiveModulo(float x, float m) {
    const float r = std::fmod(x, m);
    // fmod keeps the sign of x, so a remainder whose sign differs from m is moved by one m: -30
    // over 360 becomes 330, and 5 over -3 goes from 2 to -1.
    if ((m > 0 && r < 0) || (m < 0 && r > 0)) return r + m;
    return r;
}

// Only positive numbers: the smallest int passes the bit test but is no power of two.
bool MathHelper::IsPowerOfTwo(std::int32_t num) { return num > 0 && (num & (num - 1)) == 0; }

float MathHelper::Average(const std::vector<float>& values) {
    float sum = 0;
    for (const float v : values) sum += v;
    return sum / static_cast<float>(values.size());
}

// The value is compared as given, so it must already be in the same turn as the limits. In a
// wrapping range from 350 to 10, the values 355 and 5 pass through; the gap is split at its
// middle, 180, so 200 goes to 350 and 100 goes to 10.
float MathHelper::LimitAngle(float value, float min, float max) {
    if (min < max) return value < min ? min : (value > max ? max : value);
    if (min > max) {
        if (value > min || value < max) return value;
        return value > (min + max) * 0.5f ? min : max;
    }
    return min;
}

bool MathHelper::IsOutsideAngle(float value, float min, float max) {
    if (min < max) return value < min || value > max;
    if (min > max) return !(value > min || value < max);
    // Equal limits make an empty range, so every value is outside.
    return true;
}

bool MathHelper::LinePlaneIntersection(engine::Vector3& intersection, engine::Vector3 linePoint,
                                       engine::Vector3 lineVec, engine::Vector3 planeNormal,
                                       engine::Vector3 planePoint) {
    intersection = engine::Vector3::Zero();
    const float d = engine::Vector3::Dot(lineVec, planeNormal);
    // The line runs parallel to the plane; the intersection keeps the zero vector set above.
    if (d == 0) return false;
    const float t = engine::Vector3::Dot(planePoint - linePoint, planeNormal) / d;
    intersection = linePoint + lineVec.Normalized() * t;
    return true;
}

double MathHelper::Round(double value, RoundingMode roundingMode) {
    switch (roundingMode) {
    case RoundingMode::Floor: return std::floor(value);
    case RoundingMode::Nearest: return NearestEven(value);
    case RoundingMode::Ceil: return std::ceil(value);
    }
    BadMode(roundingMode);
}

float MathHelper::Round(float value, RoundingMode roundingMode) {
    return static_cast<float>(Round(static_cast<double>(value), roundingMode));
}

// Widened to double first, because the upper limit checked in ToInt32 has no exact float form.
std::int32_t MathHelper::RoundToInt(float value, RoundingMode roundingMode) {
    return ToInt32(Round(static_cast<double>(value), roundingMode));
}

std::int32_t MathHelper::RoundToInt(double value, RoundingMode roundingMode) {
    return ToInt32(Round(value, roundingMode));
}

std::int32_t MathHelper::RoundToNearest(std::int32_t i, std::int32_t nearest) {
    if (nearest < 1 || nearest % 10 != 0) throw std::out_of_range("Must round to a positive multiple of 10");
    // nearest * 5 / 10, without the overflow of nearest * 5; the sum wraps instead of overflowing.
    const auto j =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(nearest / 10 * 5));
    // For i = 17 and nearest = 10, j is 22 and the result is 20; 15 also gives 20.
    return j - j % nearest;
}

double MathHelper::RoundToXLeadingDigits(double origValue, std::int32_t leadingDigits,
                                         RoundingMode decimalDigitsRoundingMode) {
    // Small values are the only ones that use the rounding mode. This branch also keeps 0 away
    // from CountDigits, which throws on it.
    if (std::abs(origValue) < 10) return Round(origValue, decimalDigitsRoundingMode);
    // For 12345 and two leading digits, n is 5 - 2 = 3: the value shrinks to 12.345, rounds to 12
    // and grows back to 12000. With n at 0 or below neither loop runs, and the value is rounded to
    // a whole number.
    const std::int32_t n = CountDigits(origValue) - leadingDigits;
    double value = origValue;
    for (std::int32_t k = 0; k < n; ++k) value /= 10;
    value = std::round(value); // halves away from zero
    for (std::int32_t k = 0; k < n; ++k) value *= 10;
    return value;
}

std::int32_t MathHelper::CountDigits(double number) {
    if (number == 0 || !std::isfinite(number))
        throw std::domain_error("CountDigits needs a finite number other than 0");
    // For 250, log10 is about 2.4, and adding 1 before the floor gives 3.
    return static_cast<std::int32_t>(std::floor(std::log10(std::abs(number)) + 1));
}

// These four keep the bits and change only the type: the integer 1065353216 becomes 1.0f.
float MathHelper::AsFloat(std::int32_t value) { return std::bit_cast<float>(value); }
float MathHelper::AsFloat(std::uint32_t value) { return std::bit_cast<float>(value); }
double MathHelper::AsDouble(std::int64_t value) { return std::bit_cast<double>(value); }
double MathHelper::AsDouble(std::uint64_t value) { return std::bit_cast<double>(value); }

} // namespace quarnis::Vanto::Utils::Helpers

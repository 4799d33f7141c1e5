#pragma once
// Stateless number helpers: clamping, modulo, angle ranges, rounding modes and a few vector helpers.

#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace quarnis::Vanto::Utils::Helpers {

struct MathHelper {
    enum class RoundingMode : std::int32_t { Floor = 0, Nearest = 1, Ceil = 2 };

    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
    static std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
    static std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    static float Saturate(float value);
    static std::int32_t Limit(std::int32_t value, std::int32_t min, std::int32_t max);
    static float Limit(float value, float min, float max);
    static double Limit(double value, double min, double max);
    static bool IsOutsideLimit(float value, float min, float max) { return value < min || value > max; }
    // Non-negative for positive m. A zero m is std::domain_error.
    static std::int32_t PositiveModulo(std::int32_t x, std::int32_t m);
    // Takes the sign of m.
    static float PositiveModulo(float x, float m);
    static bool IsPowerOfTwo(std::int32_t num);
    // NaN for an empty array.
    static float Average(const std::vector<float>& values);

    // Degrees; a range with min > max wraps through 0.
    static float LimitAngle(float value, float min, float max);
    static bool IsOutsideAngle(float value, float min, float max);
    // An angle from a two-argument arctangent turned into the opposite sense of rotation, in (0, 360].
    static float Atan2Normalize(float value) { return value < 0 ? -value : 360.0f - value; }

    static engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float delta) {
        return engine::Vector3::LerpUnclamped(from, to, delta);
    }
    static engine::Vector3 SetVectorLength(engine::Vector3 vector, float size) { return vector.Normalized() * size; }
    static bool LinePlaneIntersection(engine::Vector3& intersection, engine::Vector3 linePoint, engine::Vector3 lineVec,
                                      engine::Vector3 planeNormal, engine::Vector3 planePoint);

    // Nearest rounds halves to even. An unknown mode is std::out_of_range naming "roundingMode".
    static double Round(double value, RoundingMode roundingMode);
    static float Round(float value, RoundingMode roundingMode);
    // A result outside the int32 range (or NaN) is std::overflow_error rather than an undefined cast.
    static std::int32_t RoundToInt(float value, RoundingMode roundingMode);
    static std::int32_t RoundToInt(double value, RoundingMode roundingMode);
    static std::int32_t MultiplyAndRound(std::int32_t value, float byValue, RoundingMode roundingMode) {
        return RoundToInt(static_cast<float>(static_cast<float>(value) * byValue), roundingMode);
    }
    // nearest must be a positive multiple of 10 (std::out_of_range otherwise).
    static std::int32_t RoundToNearest(std::int32_t i, std::int32_t nearest);
    static double RoundToXLeadingDigits(double origValue, std::int32_t leadingDigits,
                                        RoundingMode decimalDigitsRoundingMode);
    // Digits of the integer part for absolute values of 1 or more; 0, infinities and NaN are
    // std::domain_error.
    static std::int32_t CountDigits(double number);

    // Keeps the items the filter accepts, asking it once per item; kept items may change order.
    template <class T, class Filter>
    static void BatchListFilter(std::vector<T>& list, Filter filterMethod) {
        if (list.empty()) return;
        std::size_t keep = 0;
        std::size_t end = list.size();
        const std::size_t count = list.size();
        for (std::size_t n = 0; n < count; ++n) {
            if (std::invoke(filterMethod, list[keep])) {
                ++keep;
            } else {
                --end;
                list[keep] = std::move(list[end]);
            }
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    }

    static float AsFloat(std::int32_t value);
    static float AsFloat(std::uint32_t value);
    static double AsDouble(std::int64_t value);
    static double AsDouble(std::uint64_t value);
};

} // namespace quarnis::Vanto::Utils::Helpers

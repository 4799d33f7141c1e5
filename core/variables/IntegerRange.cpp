/*
 * Implements the integer range by lending its limits to a temporary FloatRange for interpolation
 * and clamping, and by 32-bit wrapping arithmetic for the rest.
 */
#include "core/variables/IntegerRange.h"

#include "core/variables/FloatRange.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace quarnis {

namespace {
// Goes through unsigned because signed overflow is undefined: the largest value plus 1 becomes the
// smallest.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
} // namespace

float IntegerRange::LinearEvaluateFor(float t) const {
    return FloatRange(static_cast<float>(_LowerLimit), static_cast<float>(_UpperLimit)).LinearEvaluateFor(t);
}

float IntegerRange::GetRangeRatio(float val) const {
    const auto span = static_cast<float>(WrapSubtract(_UpperLimit, _LowerLimit));
    return detail::ClampRatio((val - static_cast<float>(_LowerLimit)) / span);
}

float IntegerRange::RandomValueWithinRange() const {
    return static_cast<float>(engine::Random::Range(_LowerLimit, _UpperLimit));
}

// Halved before the conversion, so limits 1 and 4 give 2, not 2.5.
float IntegerRange::GetMidPoint() const { return static_cast<float>(WrapAdd(_LowerLimit, _UpperLimit) / 2); }

float IntegerRange::ClampValueToRange(float valueToClamp) const {
    return FloatRange(static_cast<float>(_LowerLimit), static_cast<float>(_UpperLimit)).ClampValueToRange(valueToClamp);
}

// The limits serve as counts here, and one of zero or less adds nothing. Limits 2 and 1 around 1
// give 1, 2, 0, 0: duplicates stay.
std::vector<std::int32_t> IntegerRange::GetIntegerVariationRange(std::int32_t middleVal) const {
    std::vector<std::int32_t> values{middleVal};
    // The 64-bit counter lets the loop end even when the limit is the largest 32-bit value.
    for (std::int64_t k = 1; k <= _UpperLimit; ++k) values.push_back(WrapAdd(middleVal, static_cast<std::int32_t>(k)));
    for (std::int64_t k = 1; k <= _LowerLimit; ++k)
        values.push_back(std::max(0, WrapSubtract(middleVal, static_cast<std::int32_t>(k))));
    return values;
}

} // namespace quarnis

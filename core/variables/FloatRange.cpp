/*
 * Evaluates, inverts, samples and clamps a float range straight from its two limits, sharing one
 * ratio clamp.
 */
#include "core/variables/FloatRange.h"

#include "engine/core/Random.h"

namespace quarnis {

float FloatRange::LinearEvaluateFor(float t) const {
    return LowerLimit + (UpperLimit - LowerLimit) * detail::ClampRatio(t);
}

float FloatRange::GetRangeRatio(float val) const {
    return detail::ClampRatio((val - LowerLimit) / (UpperLimit - LowerLimit));
}

float FloatRange::RandomValueWithinRange() const { return engine::Random::Range(LowerLimit, UpperLimit); }

// The lower limit is tested first: with limits 5 and 1, a value of 3 gives 5. NaN passes through.
float FloatRange::ClampValueToRange(float valueToClamp) const {
    if (valueToClamp < LowerLimit) return LowerLimit;
    if (valueToClamp > UpperLimit) return UpperLimit;
    return valueToClamp;
}

} // namespace quarnis

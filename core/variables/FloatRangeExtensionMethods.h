#pragma once
// Copies of a FloatRange with one or both limits replaced or moved.

#include "core/variables/FloatRange.h"

namespace quarnis {

struct FloatRangeExtensionMethods {
    static FloatRange WithLower(FloatRange range, float lower) { return {lower, range.UpperLimit}; }
    static FloatRange WithUpper(FloatRange range, float upper) { return {range.LowerLimit, upper}; }
    static FloatRange WithLowerPlus(FloatRange range, float additionToLower) {
        return {range.LowerLimit + additionToLower, range.UpperLimit};
    }
    static FloatRange WithUpperPlus(FloatRange range, float additionToUpper) {
        return {range.LowerLimit, range.UpperLimit + additionToUpper};
    }
    static FloatRange WithLowerUpper(FloatRange /*range*/, float lower, float upper) { return {lower, upper}; }
};

} // namespace quarnis

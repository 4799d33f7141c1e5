#pragma once
// A range of floats with a few range operations. No order of the limits is enforced.

#include <string>

namespace quarnis {

struct FloatRange {
    float LowerLimit = 0.0f;
    float UpperLimit = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float lowerLimit, float upperLimit) : LowerLimit(lowerLimit), UpperLimit(upperLimit) {}

    // L + (U - L) * t, with t clamped to 0..1 first.
    float LinearEvaluateFor(float t) const;
    // (val - L) / (U - L) clamped to 0..1; NaN stays NaN (equal limits, val at them).
    float GetRangeRatio(float val) const;
    // Uniform from L to U, both included, from the engine's global generator.
    float RandomValueWithinRange() const;
    float GetMidPoint() const { return (LowerLimit + UpperLimit) * 0.5f; }
    float ClampValueToRange(float valueToClamp) const;

    friend bool operator==(const FloatRange&, const FloatRange&) = default;

    template <class V>
    void Fields(V& v) {
        v("LowerLimit", LowerLimit);
        v("UpperLimit", UpperLimit);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("LowerLimit", LowerLimit);
        v("UpperLimit", UpperLimit);
    }
};

namespace detail {
// Clamps to 0..1 and lets NaN through.
inline float ClampRatio(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
} // namespace detail

} // namespace quarnis

#pragma once
// A range of integers, read only through its operations. Integer sums and differences of the limits
// wrap around as 32-bit two's complement.

#include <cstdint>
#include <vector>

namespace quarnis {

class IntegerRange {
public:
    constexpr IntegerRange() = default;
    constexpr IntegerRange(std::int32_t lowerLimit, std::int32_t upperLimit)
        : _LowerLimit(lowerLimit), _UpperLimit(upperLimit) {}

    float LinearEvaluateFor(float t) const;
    // (val - L) / (U - L), the difference taken in integers; clamped to 0..1.
    float GetRangeRatio(float val) const;
    // A uniform integer in [L, U) from the engine's global generator (L when they are equal).
    float RandomValueWithinRange() const;
    // (L + U) / 2 in integers, truncated toward zero.
    float GetMidPoint() const;
    float ClampValueToRange(float valueToClamp) const;
    // middleVal, then middleVal + 1 ... middleVal + U, then max(0, middleVal - k) for k = 1 ... L.
    std::vector<std::int32_t> GetIntegerVariationRange(std::int32_t middleVal) const;

    friend bool operator==(const IntegerRange&, const IntegerRange&) = default;

    template <class V>
    void Fields(V& v) {
        v("_LowerLimit", _LowerLimit);
        v("_UpperLimit", _UpperLimit);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("ll", _LowerLimit);
        v("up", _UpperLimit);
    }

private:
    std::int32_t _LowerLimit = 0;
    std::int32_t _UpperLimit = 0;
};

} // namespace quarnis

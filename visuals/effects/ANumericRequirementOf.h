#pragma once
// The numeric requirements' shared rule: with the progress p = source - StartVal, unlocked once p
// compares with ActivationVal by the rule (doubles are equal within 0.001, ints and floats exactly; a
// not-a-number never compares). The ratio is p / ActivationVal clamped to 0..1 (0 where that is not
// a number). AIntRequirement, AFloatRequirement and ADoubleRequirement are its forms.

#include "visuals/effects/ARequirement.h"

#include "persistence/conditions/ComparisonActivationRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quarnis {

template <class T>
class ANumericRequirementOf : public ARequirement {
public:
    // Ints take their progress in 64 bits, so that no difference overflows.
    using Progress = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

    T StartVal{};
    T ActivationVal{};
    ComparisonActivationRule ActivationRule = ComparisonActivationRule::GreaterOrEqualsTo;

    virtual T SourceValue() const = 0;
    Progress CurrentValue() const { return static_cast<Progress>(SourceValue()) - static_cast<Progress>(StartVal); }

    // A rule outside the enumeration is std::out_of_range, unless the flag is already set.
    bool CheckUnlocked(bool) override {
        if (Unlocked()) return true;
        if (Meets(CurrentValue())) SetUnlocked();
        return Unlocked();
    }

    float GetUnlockedRatio() const override {
        if (Unlocked()) return 1.0f;
        using Ratio = std::conditional_t<std::is_same_v<T, double>, double, float>;
        const Ratio ratio = static_cast<Ratio>(CurrentValue()) / static_cast<Ratio>(ActivationVal);
        if (std::isnan(ratio)) return 0.0f;
        return static_cast<float>(std::clamp<Ratio>(ratio, 0, 1));
    }

    template <class V>
    void Fields(V& v) {
        ARequirement::Fields(v);
        v("StartVal", StartVal);
        v("ActivationVal", ActivationVal);
        v("ActivationRule", ActivationRule);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

protected:
    ANumericRequirementOf() = default;
    ANumericRequirementOf(ComparisonActivationRule rule, T activationValue, T startValue)
        : StartVal(startValue), ActivationVal(activationValue), ActivationRule(rule) {
        ClearUnlocked();
    }

private:
    bool Meets(Progress p) const {
        const auto threshold = static_cast<Progress>(ActivationVal);
        switch (ActivationRule) {
        case ComparisonActivationRule::GreaterOrEqualsTo: return p >= threshold;
        case ComparisonActivationRule::GreaterThan: return p > threshold;
        case ComparisonActivationRule::EqualsTo:
            if constexpr (std::is_same_v<T, double>) {
                return std::abs(p - threshold) < 0.001;
            } else {
                return p == threshold;
            }
        case ComparisonActivationRule::LessOrEqualsTo: return p <= threshold;
        case ComparisonActivationRule::LessThan: return p < threshold;
        }
        throw std::out_of_range("ActivationRule: " + std::to_string(static_cast<int>(ActivationRule)) +
                                " is not a comparison rule");
    }
};

} // namespace quarnis

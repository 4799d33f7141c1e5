#pragma once
// A requirement on an int source; its texts are the activation value and the progress, the progress
// never shown above the activation value.

#include "visuals/effects/ANumericRequirementOf.h"

#include <algorithm>
#include <string>

namespace quarnis {

class AIntRequirement : public ANumericRequirementOf<int> {
public:
    std::string GetActivationDisplayValue() const override { return std::to_string(ActivationVal); }
    std::string GetCurrentDisplayValue() const override {
        return std::to_string(std::min<Progress>(CurrentValue(), ActivationVal));
    }

protected:
    AIntRequirement() = default;
    AIntRequirement(ComparisonActivationRule rule, int activationValue, int startValue)
        : ANumericRequirementOf<int>(rule, activationValue, startValue) {}
};

} // namespace quarnis

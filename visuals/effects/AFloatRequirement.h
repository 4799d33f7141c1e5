#pragma once
// A requirement on a float source; its display texts are the subclass's.

#include "visuals/effects/ANumericRequirementOf.h"

namespace quarnis {

class AFloatRequirement : public ANumericRequirementOf<float> {
protected:
    AFloatRequirement() = default;
    AFloatRequirement(ComparisonActivationRule rule, float activationValue, float startValue)
        : ANumericRequirementOf<float>(rule, activationValue, startValue) {}
};

} // namespace quarnis

#pragma once
// A requirement on a double source; its texts are the activation value and the progress as large
// numbers (grouped by threes), the progress not capped.

#include "visuals/effects/ANumericRequirementOf.h"

#include "core/data/FormatHelper.h"

#include <string>

namespace quarnis {

class ADoubleRequirement : public ANumericRequirementOf<double> {
public:
    std::string GetActivationDisplayValue() const override {
        return Vanto::Utils::Helpers::FormatHelper::FormatLargeNumber(ActivationVal, 0);
    }
    std::string GetCurrentDisplayValue() const override {
        return Vanto::Utils::Helpers::FormatHelper::FormatLargeNumber(CurrentValue(), 0);
    }

protected:
    ADoubleRequirement() = default;
    ADoubleRequirement(ComparisonActivationRule rule, double activationValue, double startValue)
        : ANumericRequirementOf<double>(rule, activationValue, startValue) {}
};

} // namespace quarnis

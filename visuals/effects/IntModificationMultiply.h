#pragma once
// Multiplies a stat by a factor. JSON "IntModMult" with "V" (the factor) and "RM" (the rounding of the
// difference). A product beyond the int range stops at its limits; not-a-number gives 0.

#include "visuals/effects/AIntModification.h"

#include "core/extensions/MathHelper.h"

#include <memory>

namespace quarnis {

class IntModificationMultiply : public AIntModification {
public:
    float Value = 0.0f;
    Vanto::Utils::Helpers::MathHelper::RoundingMode RoundingMode =
        Vanto::Utils::Helpers::MathHelper::RoundingMode::Floor;

    IntModificationMultiply() = default;
    explicit IntModificationMultiply(float value) : Value(value) {}
    IntModificationMultiply(float value, Vanto::Utils::Helpers::MathHelper::RoundingMode roundingMode)
        : Value(value), RoundingMode(roundingMode) {}

    // Value x toValue, truncated toward zero.
    int ApplyToValue(int toValue) const override;
    // Value x baseValue - baseValue, rounded by the rounding mode.
    int GetValueDiff(int baseValue) const override;
    std::shared_ptr<AIntModification> GetCopy() const override {
        return std::make_shared<IntModificationMultiply>(Value, RoundingMode);
    }

    template <class V>
    void JsonMembers(V& v) {
        v("V", Value);
        v("RM", RoundingMode);
    }
};

} // namespace quarnis

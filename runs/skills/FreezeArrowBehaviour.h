/*
 * Carries a slowing stat and an authored duration into the freeze modifier; the stat alone decides
 * whether the ability is active.
 */
#pragma once
// Makes the player character's arrows freeze and slow what they hit.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/FreezeModifier.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class FreezeArrowBehaviour : public ProjectileModifyingBehaviourOf<FreezeModifier> {
public:
    Attributes SupportedAttributes() const override { return {speedReductionPercentage}; }
    bool IsActive() const override {
        // The pointer is tested first, so an unset stat means inactive. Exactly 0 is inactive too.
        return speedReductionPercentage && speedReductionPercentage->CurrentValue() > 0.0f;
    }
    // Copies the values, so the modifier keeps the old ones after a stat change until this runs
    // again.
    void UpdateModifierValues() override {
        modifier->speedReductionPercentage = speedReductionPercentage ? speedReductionPercentage->CurrentValue() : 0.0f;
        modifier->duration = duration;
    }

    std::shared_ptr<FloatDynamicAttribute> speedReductionPercentage;
    float duration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("speedReductionPercentage", speedReductionPercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

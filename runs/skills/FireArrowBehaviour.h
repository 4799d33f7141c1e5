/*
 * Carries a damage stat and an authored duration into the burn modifier, and counts as active
 * while the stat is above zero.
 */
#pragma once
// Sets the player character's arrows on fire.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/ProjectileBurnModifier.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class FireArrowBehaviour : public ProjectileModifyingBehaviourOf<ProjectileBurnModifier> {
public:
    // Only the stat is watched; duration is a plain number, so changing it announces nothing.
    Attributes SupportedAttributes() const override { return {damagePercentage}; }
    bool IsActive() const override { return damagePercentage && damagePercentage->CurrentValue() > 0.0f; }
    void UpdateModifierValues() override {
        // A missing stat gives 0, in line with IsActive, which is false then.
        modifier->damagePercentage = damagePercentage ? damagePercentage->CurrentValue() : 0.0f;
        modifier->duration = duration;
    }

    std::shared_ptr<FloatDynamicAttribute> damagePercentage;
    float duration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

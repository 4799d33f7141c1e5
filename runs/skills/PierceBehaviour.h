/*
 * Splits its work between two stats: one switches piercing on, the other sets how much damage each
 * pierce costs.
 */
#pragma once
// Lets the player character's arrows fly on through units, weaker after each.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/PierceModifier.h"
#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class PierceBehaviour : public ProjectileModifyingBehaviourOf<PierceModifier> {
public:
    // The reduction is listed although it does not affect IsActive, so that its changes are
    // noticed too.
    Attributes SupportedAttributes() const override { return {enabled, damageReductionPerPiercePercentage}; }
    bool IsActive() const override { return enabled && enabled->CurrentValue(); }
    void UpdateModifierValues() override {
        // A missing reduction stat gives 0 while the ability can still be active, because only the
        // switch decides that.
        modifier->damageReductionPercentage =
            damageReductionPerPiercePercentage ? damageReductionPerPiercePercentage->CurrentValue() : 0.0f;
    }

    std::shared_ptr<FloatDynamicAttribute> damageReductionPerPiercePercentage;
    std::shared_ptr<BoolDynamicAttribute> enabled;

    template <class V>
    void Fields(V& v) {
        v("damageReductionPerPiercePercentage", damageReductionPerPiercePercentage);
        v("enabled", enabled);
    }
};

} // namespace quarnis

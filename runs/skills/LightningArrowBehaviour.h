/*
 * Carries a damage stat and an authored radius into the lightning modifier, and counts as active
 * while the damage is above zero.
 */
#pragma once
// Makes the player character's arrows strike the enemies around a hit with lightning.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/ProjectileLightningModifier.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class LightningArrowBehaviour : public ProjectileModifyingBehaviourOf<ProjectileLightningModifier> {
public:
    Attributes SupportedAttributes() const override { return {damagePercentage}; }
    // A radius of 0 does not make the ability inactive; only the stat is asked.
    bool IsActive() const override { return damagePercentage && damagePercentage->CurrentValue() > 0.0f; }
    void UpdateModifierValues() override {
        // Both values are written together, so the modifier never mixes a new damage with an older
        // radius.
        modifier->damagePercentage = damagePercentage ? damagePercentage->CurrentValue() : 0.0f;
        modifier->radius = radius;
    }

    std::shared_ptr<FloatDynamicAttribute> damagePercentage;
    float radius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
        v("radius", radius);
    }
};

} // namespace quarnis

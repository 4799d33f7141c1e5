/*
 * Copies one float stat into the shared poison modifier whenever an attribute value changes, and
 * counts as active only while that stat is above zero.
 */
#pragma once
// Makes the player character's arrows poison what they hit.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/ProjectilePoisonModifier.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class PoisonArrowBehaviour : public ProjectileModifyingBehaviourOf<ProjectilePoisonModifier> {
public:
    Attributes SupportedAttributes() const override { return {damagePercentage}; }
    bool IsActive() const override { return damagePercentage && damagePercentage->CurrentValue() > 0.0f; }
    // A missing stat writes 0, so the modifier does not keep a percentage from an earlier update.
    void UpdateModifierValues() override {
        modifier->damagePercentage = damagePercentage ? damagePercentage->CurrentValue() : 0.0f;
    }

    std::shared_ptr<FloatDynamicAttribute> damagePercentage;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
    }
};

} // namespace quarnis

/*
 * Hands a single stat to the headshot modifier as its chance, and is active while that stat is
 * above zero.
 */
#pragma once
// Gives the player character's arrows a chance to kill outright.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/HeadshotModifier.h"
#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class HeadshotBehaviour : public ProjectileModifyingBehaviourOf<HeadshotModifier> {
public:
    // The one stat that decides activity is also the one watched, so no change of state goes
    // unannounced.
    Attributes SupportedAttributes() const override { return {chancePercentage}; }
    bool IsActive() const override { return chancePercentage && chancePercentage->CurrentValue() > 0.0f; }
    void UpdateModifierValues() override {
        // The number is passed on unscaled, so the modifier receives a percentage and not a
        // fraction.
        modifier->chance = chancePercentage ? chancePercentage->CurrentValue() : 0.0f;
    }

    std::shared_ptr<FloatDynamicAttribute> chancePercentage;

    template <class V>
    void Fields(V& v) {
        v("chancePercentage", chancePercentage);
    }
};

} // namespace quarnis

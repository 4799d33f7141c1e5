/*
 * Feeds the shared ricochet modifier from one integer stat and two plain numbers, and is active
 * only while the stat is above zero.
 */
#pragma once
// Turns the player character's arrows from a hit enemy to the next closest one.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/RicochetModifier.h"
#include "combat/units/IntDynamicAttribute.h"

#include <memory>

namespace quarnis {

class RicochetBehaviour : public ProjectileModifyingBehaviourOf<RicochetModifier> {
public:
    Attributes SupportedAttributes() const override { return {reflectionCount}; }
    bool IsActive() const override { return reflectionCount && reflectionCount->CurrentValue() > 0; }
    void UpdateModifierValues() override {
        modifier->maxReflections = reflectionCount ? reflectionCount->CurrentValue() : 0;
        // These two are plain fields, not stats, so they are not in SupportedAttributes; a new
        // value reaches the modifier only when UpdateModifierValues next runs.
        modifier->damageReductionPercentage = damageReductionPercentage;
        modifier->distanceThreshold = distanceThreshold;
    }

    std::shared_ptr<IntDynamicAttribute> reflectionCount;
    float distanceThreshold = 0.0f;
    float damageReductionPercentage = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("reflectionCount", reflectionCount);
        v("distanceThreshold", distanceThreshold);
        v("damageReductionPercentage", damageReductionPercentage);
    }
};

} // namespace quarnis

/*
 * Copies a whole-number stat into the wall-bounce modifier as its reflection limit, and is active
 * only while that stat is above zero.
 */
#pragma once
// Makes the player character's arrows bounce off walls.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/WallBounceModifier.h"
#include "combat/units/IntDynamicAttribute.h"

#include <memory>

namespace quarnis {

class WallBounceBehaviour : public ProjectileModifyingBehaviourOf<WallBounceModifier> {
public:
    Attributes SupportedAttributes() const override { return {reflectionCount}; }
    bool IsActive() const override { return reflectionCount && reflectionCount->CurrentValue() > 0; }
    void UpdateModifierValues() override {
        // Without a stat the limit is written as 0, which matches IsActive being false then.
        modifier->maxReflections = reflectionCount ? reflectionCount->CurrentValue() : 0;
    }

    std::shared_ptr<IntDynamicAttribute> reflectionCount;

    template <class V>
    void Fields(V& v) {
        v("reflectionCount", reflectionCount);
    }
};

} // namespace quarnis

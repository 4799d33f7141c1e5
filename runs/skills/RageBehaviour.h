#pragma once
// Adds damage to the player character's arrows that grows as its health falls.

#include "runs/skills/ProjectileModifyingBehaviour.h"

#include "combat/attack/RageModifier.h"
#include "combat/units/BoolDynamicAttribute.h"

#include <memory>

namespace quarnis {

class RageBehaviour : public ProjectileModifyingBehaviourOf<RageModifier> {
public:
    Attributes SupportedAttributes() const override { return {enabled}; }
    bool IsActive() const override { return enabled && enabled->CurrentValue(); }
    void UpdateModifierValues() override {
        // The rage modifier has no values of its own.
    }

    std::shared_ptr<BoolDynamicAttribute> enabled;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
    }
};

} // namespace quarnis

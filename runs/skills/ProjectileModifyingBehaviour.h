#pragma once
// A behaviour that adds a hit modifier to the player character's projectiles. It owns one modifier
// for its whole life, shared by every projectile, and copies its stats into it before it tells
// StateChanged, so listeners find the modifier already up to date.

#include "runs/skills/AAbilityBehaviour.h"

#include "combat/attack/HitModifier.h"

#include <memory>

namespace quarnis {

class ProjectileModifyingBehaviour : public AAbilityBehaviour {
public:
    virtual std::shared_ptr<HitModifier> ProjectileModifier() const = 0;
    virtual void UpdateModifierValues() = 0;

    void OnAttributeValueChanged() override {
        UpdateModifierValues();
        AAbilityBehaviour::OnAttributeValueChanged();
    }

protected:
    ProjectileModifyingBehaviour() = default;
};

// The common shape of the projectile behaviours: the modifier of type M, made with its defaults.
template <class M>
class ProjectileModifyingBehaviourOf : public ProjectileModifyingBehaviour {
public:
    std::shared_ptr<HitModifier> ProjectileModifier() const override { return modifier; }
    const std::shared_ptr<M>& Modifier() const { return modifier; }

protected:
    ProjectileModifyingBehaviourOf() = default;
    std::shared_ptr<M> modifier = std::make_shared<M>();
};

} // namespace quarnis

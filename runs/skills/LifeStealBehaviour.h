#pragma once
// Heals the player character on every enemy about to die: the smaller of the enemy's maximum health
// and the health stat, times the steal percentage. It listens only when the run service is already
// registered as the abilities initialise.

#include "runs/skills/AAbilityBehaviour.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class Enemy;

class LifeStealBehaviour : public AAbilityBehaviour {
public:
    Attributes SupportedAttributes() const override { return {stealPercentage}; }
    bool IsActive() const override { return stealPercentage && stealPercentage->CurrentValue() > 0.0f; }
    void Initialize(AbilityManager* manager, AbilityDefinition* definition) override;
    void Destroy() override;

    std::shared_ptr<FloatDynamicAttribute> stealPercentage;

    template <class V>
    void Fields(V& v) {
        v("stealPercentage", stealPercentage);
    }

private:
    void OnEnemyPreparedToDie(Enemy* enemy);
};

} // namespace quarnis

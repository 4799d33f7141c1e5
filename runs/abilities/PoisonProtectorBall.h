#pragma once
// A ball of poison: its touch poisons the unit with its effect share of the player character's
// damage, spread over the duration, and hits with its hit share.
// It shows while either share is above 0; the base damages follow the damage stat only when one of
// its own two stats changes.

#include "combat/units/AProtectorBall.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class PoisonProtectorBall : public AProtectorBall {
public:
    Modifiers HitModifiers() const override;
    bool IsActive() const override;
    void Init() override;
    void Destroy() override;
    void OnStateChanged() override;

    std::shared_ptr<FloatDynamicAttribute> effectDamagePercentage;
    std::shared_ptr<FloatDynamicAttribute> hitDamagePercentage;
    float duration = 2.0f;

    template <class V>
    void Fields(V& v) {
        AProtectorBall::Fields(v);
        v("effectDamagePercentage", effectDamagePercentage);
        v("hitDamagePercentage", hitDamagePercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

#pragma once
// A ball of ice: its touch freezes the unit and slows it by the slow-down percentage for the duration,
// with no element damage, and hits with its hit share of the player character's damage. It shows
// while either stat is above 0; the touch damage follows the damage stat only when one of its own two
// stats changes.

#include "combat/units/AProtectorBall.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>

namespace quarnis {

class IceProtectorBall : public AProtectorBall {
public:
    Modifiers HitModifiers() const override;
    bool IsActive() const override;
    void Init() override;
    void Destroy() override;
    void OnStateChanged() override;

    std::shared_ptr<FloatDynamicAttribute> slowdownPercentage;
    std::shared_ptr<FloatDynamicAttribute> hitDamagePercentage;
    float duration = 2.0f;

    template <class V>
    void Fields(V& v) {
        AProtectorBall::Fields(v);
        v("slowdownPercentage", slowdownPercentage);
        v("hitDamagePercentage", hitDamagePercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

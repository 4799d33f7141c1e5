#pragma once
// Poisons a damageable unit it hits for good: a share of the base damage at every tick.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class ProjectilePoisonModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float DamagePercentage() const { return damagePercentage; }
    void SetDamagePercentage(float value) { damagePercentage = value; }

    float damagePercentage = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
    }
};

} // namespace quarnis

#pragma once
// Adds a share of the attack's base damage (not its total) to every hit.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class AttackBoostModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D*, quarnis::AttackInfo& attackInfo) override {
        attackInfo.SetAdditiveDamage(attackInfo.AdditiveDamage() +
                                     attackInfo.BaseDamage() * damageIncrementPercentage / 100.0f);
    }

    float DamageIncrementPercentage() const { return damageIncrementPercentage; }
    void SetDamageIncrementPercentage(float value) { damageIncrementPercentage = value; }

    float damageIncrementPercentage = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damageIncrementPercentage", damageIncrementPercentage);
    }
};

} // namespace quarnis

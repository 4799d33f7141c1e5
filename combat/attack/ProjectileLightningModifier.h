#pragma once
// Strikes every enemy around a damageable unit it hits with a share of the base damage, once.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class ProjectileLightningModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float DamagePercentage() const { return damagePercentage; }
    void SetDamagePercentage(float value) { damagePercentage = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    float damagePercentage = 0.0f;
    float radius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
        v("radius", radius);
    }
};

} // namespace quarnis

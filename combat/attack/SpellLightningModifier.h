#pragma once
// Strikes every enemy within the radius of a damageable unit it hits with the attack's whole damage, once.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class SpellLightningModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    float radius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("radius", radius);
    }
};

} // namespace quarnis

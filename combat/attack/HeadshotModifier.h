#pragma once
// Kills a target still at full health outright when the roll (0 to 99) is at most the chance; the
// damage formula runs afterwards as usual.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class HeadshotModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    float Chance() const { return chance; }
    void SetChance(float value) { chance = value; }

    float chance = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("chance", chance);
    }
};

} // namespace quarnis

#pragma once
// Keeps a projectile alive through every contact that is not a wall; each contact after the first
// deals less by the reduction, compounding.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class PierceModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    float DamageReductionPercentage() const { return damageReductionPercentage; }
    void SetDamageReductionPercentage(float value) { damageReductionPercentage = value; }

    float damageReductionPercentage = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damageReductionPercentage", damageReductionPercentage);
    }
};

} // namespace quarnis

#pragma once
// Keeps a projectile alive on a damageable contact and turns it to the nearest enemy not yet hit,
// within the threshold (compared with the squared distance). With pierce active too, a copy splits
// off and turns while the hitting projectile flies on. Every counter lives on the projectile.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class RicochetModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    int MaxReflections() const { return maxReflections; }
    void SetMaxReflections(int value) { maxReflections = value; }
    float DamageReductionPercentage() const { return damageReductionPercentage; }
    void SetDamageReductionPercentage(float value) { damageReductionPercentage = value; }
    float DistanceThreshold() const { return distanceThreshold; }
    void SetDistanceThreshold(float value) { distanceThreshold = value; }

    int maxReflections = 5;
    float damageReductionPercentage = 0.0f;
    float distanceThreshold = 10.0f;

    template <class V>
    void Fields(V& v) {
        v("maxReflections", maxReflections);
        v("damageReductionPercentage", damageReductionPercentage);
        v("distanceThreshold", distanceThreshold);
    }
};

} // namespace quarnis

#pragma once
// Sets a damageable unit it hits on fire: a share of the base damage spread over the duration.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class ProjectileBurnModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float DamagePercentage() const { return damagePercentage; }
    void SetDamagePercentage(float value) { damagePercentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    float damagePercentage = 0.0f;
    float duration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("damagePercentage", damagePercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

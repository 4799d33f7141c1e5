/*
 * Holds the strength and length of a slow as designer data and applies them contact by contact,
 * keeping no state between hits.
 */
#pragma once
// Slows a damageable unit it hits.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class SlowDownTargetModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    // Works without a projectile and leaves the attack's damage alone.
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float SpeedReductionPercentage() const { return speedReductionPercentage; }
    void SetSpeedReductionPercentage(float value) { speedReductionPercentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    // Both values start at 0 and are filled through Fields or the setters.
    float speedReductionPercentage = 0.0f;
    float duration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("speedReductionPercentage", speedReductionPercentage);
        v("duration", duration);
    }
};

} // namespace quarnis

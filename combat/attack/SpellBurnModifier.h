#pragma once
// Sets a damageable unit it hits on fire: the attack's whole damage spread over the duration.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class SpellBurnModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, quarnis::AttackInfo& attackInfo) override;

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

    float duration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
    }
};

} // namespace quarnis

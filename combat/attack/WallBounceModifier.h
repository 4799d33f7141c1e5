#pragma once
// Keeps a projectile alive on a wall contact and turns it off the wall, up to a number of bounces.

#include "combat/attack/HitModifier.h"

namespace quarnis {

class WallBounceModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    int MaxReflections() const { return maxReflections; }
    void SetMaxReflections(int value) { maxReflections = value; }

    int maxReflections = 8;

    template <class V>
    void Fields(V& v) {
        v("maxReflections", maxReflections);
    }
};

} // namespace quarnis

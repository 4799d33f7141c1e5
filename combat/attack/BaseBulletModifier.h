#pragma once
// The default modifier of a bullet manager: its mask is what the owner's projectiles may hit, and a
// contact outside it marks the projectile as already hit.

#include "combat/attack/HitModifier.h"

#include "engine/math/LayerMask.h"

namespace quarnis {

class BaseBulletModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D* collision, AProjectile& projectile) override;

    engine::LayerMask Mask() const { return mask; }
    void SetMask(engine::LayerMask value) { mask = value; }

    engine::LayerMask mask;

    template <class V>
    void Fields(V& v) {
        v("mask", mask);
    }
};

} // namespace quarnis

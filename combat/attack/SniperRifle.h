#pragma once
// A ranged weapon with an aiming laser: shown from the prepare until the shot (or the owner's death),
// it runs along the weapon's up axis to the first thing in its mask.

#include "combat/attack/RangedWeapon.h"

#include "engine/math/LayerMask.h"

namespace engine {
class LineRenderer;
}

namespace quarnis {

class SniperRifle : public RangedWeapon {
public:
    // How far the laser looks for a hit, and how long it is without one.
    static constexpr float LaserCastDistance = 200.0f;
    static constexpr float LaserMissLength = 100.0f;

    using RangedWeapon::Attack;
    void Attack(engine::Vector3 target) override;
    void PrepareAttack() override;
    void OnUnitDied() override;

    // Shows the laser and places it from the weapon along its up axis; inactive, hides it.
    void AimLaser(bool active);
    bool IsAiming() const { return isAiming; }

    engine::LayerMask laserCollisionMask;
    // The weapon object's own line when unset.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Vector3 offset{0.0f, 0.0f, -0.5f};
    bool isAiming = false;

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("laserCollisionMask", laserCollisionMask);
        v("lineRenderer", lineRenderer);
        v("offset", offset);
        v("isAiming", isAiming);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace quarnis

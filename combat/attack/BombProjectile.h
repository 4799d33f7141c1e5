#pragma once
// The lobbed bomb: from the weapon's attack root to half a unit beyond the attacked point, on an arc
// at most _maxJumpHeight high (and never higher than the throw is long). Its collider is off while it
// is high and on near the ground on the way down; after the flight it stays on for one physics step,
// then the bomb shakes the camera, spawns its wall effect once, reports the floor and ends. The
// flight's waits are states checked at the end of the frame and at physics steps: nothing allocates.

#include "combat/attack/AProjectile.h"

#include "engine/core/EndOfFrameHandlers.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class BombProjectile : public AProjectile {
public:
    bool DisableColliderInit() const override { return true; }
    void SetDefaults() override;
    void PrepareDestroy() override;
    void OnHit(engine::Collider2D* collision) override;

    float DistanceTravaled() const { return _distanceTravaled; }
    float ImpactTargetDistance() const { return _impactTargetDistance; }
    engine::Vector3 LandingPoint() const { return _landingPoint; }
    bool IsFlying() const { return _flight != Flight::None; }

    float _maxJumpHeight = 3.0f;
    bool _disableLookRotation = false;

    template <class V>
    void Fields(V& v) {
        AProjectile::Fields(v);
        v("_maxJumpHeight", _maxJumpHeight);
        v("_disableLookRotation", _disableLookRotation);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    // Placed: waiting for the end of the spawn frame. Landing: the one physics step with the collider on.
    enum class Flight { None, Placed, Flying, Landing };

    void OnEndOfFrame();
    void SetFlight(Flight flight);
    void UpdateBombPosition();
    void Land();
    void SetColliderEnabled(bool enabled);

    float _distanceTravaled = 0.0f;
    float _impactTargetDistance = 0.0f;
    engine::Vector3 _shadowBaseScale;
    bool _shadowScaleKnown = false;
    engine::Vector3 _lastPosition;
    engine::Vector3 _start;
    engine::Vector3 _visualStart;
    engine::Vector3 _landingPoint;
    Flight _flight = Flight::None;
    engine::EndOfFrameHandlers::Id _endOfFrame = 0;
};

} // namespace quarnis

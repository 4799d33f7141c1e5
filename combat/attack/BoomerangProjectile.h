#pragma once
// The boomerang: out to the attacked point and back to where it was spawned, each leg taking
// distance × speed seconds (speed is seconds per unit here), bulging sideways towards the room's
// centre by up to jumpHeight halfway along each leg. Back home it reports Unknown and ends.

#include "combat/attack/AProjectile.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace engine {
class SceneObject;
}

namespace quarnis {

class BoomerangProjectile : public AProjectile {
public:
    void SetDefaults() override;
    void PrepareDestroy() override;

    // Seconds per leg.
    float JumpTime() const { return _jumpTime; }
    engine::Vector3 TrajectoryVector() const { return _trajectoryVec; }

    float jumpHeight = 0.8f;
    engine::Ref<engine::SceneObject> mesh;
    int rotationSpeed = 10;

    template <class V>
    void Fields(V& v) {
        AProjectile::Fields(v);
        v("jumpHeight", jumpHeight);
        v("mesh", mesh);
        v("rotationSpeed", rotationSpeed);
    }

protected:
    void FixedUpdate() override;

private:
    void OnLegUpdate();
    void OnReturned();

    float _jumpTime = 0.0f;
    float _jumpProgress = 0.0f;
    float _maxHeight = 0.0f;
    engine::Vector3 _trajectoryVec;
    platform::tween::Sequence _moveSequence;
};

} // namespace quarnis

#pragma once
// The projectile component of a projectile template; here, the effects it plays on a hit.

#include "combat/attack/AttackInfo.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AProjectile : public engine::ScriptBehaviour {
public:
    // This projectile's own copy of its weapon's attack.
    quarnis::AttackInfo& AttackInfo() { return _attackInfo; }

    // Effect templates played on hitting a unit and a wall; either may be empty.
    engine::Ref<engine::SceneObject> hitParticles;
    engine::Ref<engine::SceneObject> wallHitParticle;
    // Set by the default modifier for a contact outside its mask.
    bool AlreadyHit = false;

    template <class V>
    void Fields(V& v) {
        v("hitParticles", hitParticles);
        v("wallHitParticle", wallHitParticle);
    }

protected:
    AProjectile() = default;

private:
    quarnis::AttackInfo _attackInfo;
};

} // namespace quarnis

#pragma once
// What the run's pool preparation reads of a projectile template: the effects it plays on a hit. The
// combat projectile (combat/attack/AProjectile.h) derives from this record.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ProjectileRecord : public engine::ScriptBehaviour {
public:
    // Effect templates played on hitting a unit and a wall; either may be empty.
    engine::Ref<engine::SceneObject> hitParticles;
    engine::Ref<engine::SceneObject> wallHitParticle;

    template <class V>
    void Fields(V& v) {
        v("hitParticles", hitParticles);
        v("wallHitParticle", wallHitParticle);
    }

protected:
    ProjectileRecord() = default;
};

} // namespace quarnis

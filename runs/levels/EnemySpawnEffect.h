#pragma once
// The warning and spawn particles at a wave spawner: the warning plays while the spawner's hidden unit
// waits for its wave, the spawn particles when the unit is released, after which the effect removes
// itself.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class EnemySpawnEffect : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::ParticleSystem> warningEffect;
    engine::Ref<engine::ParticleSystem> spawnEffect;

    void ShowWarning();
    // Stops the warning, plays the spawn particles and destroys the effect's object after their main
    // duration.
    void ShowSpawn();

    template <class V>
    void Fields(V& v) {
        v("warningEffect", warningEffect);
        v("spawnEffect", spawnEffect);
    }

private:
    engine::Routine DestroyAfter(float seconds);
};

} // namespace quarnis

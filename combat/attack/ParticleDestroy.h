#pragma once
// Sends a hit effect back to its hit pool once its particles have finished playing, plus a delay (or
// destroys it, without pooling).

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "platform/spawnpool/ISpawnable.h"

namespace quarnis {

class ParticleDestroy : public engine::ScriptBehaviour, public platform::spawnpool::ISpawnable {
public:
    // Plays the particles and starts waiting for their end.
    void OnSpawned(platform::spawnpool::SpawnPool& pool) override;
    void OnDespawned(platform::spawnpool::SpawnPool&) override {}

    bool pooling = true;
    bool isPlayer = true;
    float delay = 0.0f;
    engine::Ref<engine::ParticleSystem> _particleSystem;

    template <class V>
    void Fields(V& v) {
        v("pooling", pooling);
        v("isPlayer", isPlayer);
        v("delay", delay);
        v("_particleSystem", _particleSystem);
    }

protected:
    void OnEnable() override;
    // Without pooling nothing hands the object out: it starts by itself.
    void Start() override;

private:
    void HandOut();
    engine::Routine ReturnWhenPlayed();
};

} // namespace quarnis

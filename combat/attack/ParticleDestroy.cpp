/*
 * Plays an effect's particles, waits for them to end and then gives the object up. Pooled objects
 * start from OnSpawned, others from Start.
 */
#include "combat/attack/ParticleDestroy.h"

#include "combat/attack/HitPools.h"

#include "engine/core/DelayedDestroy.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void ParticleDestroy::OnEnable() {
    if (!_particleSystem) _particleSystem = GetSceneObject()->GetComponent<engine::ParticleSystem>();
}

void ParticleDestroy::Start() {
    if (!pooling) HandOut();
}

void ParticleDestroy::OnSpawned(platform::spawnpool::SpawnPool&) { HandOut(); }

void ParticleDestroy::HandOut() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    StartRoutine(ReturnWhenPlayed());
}

// The reference is tested again every frame, so a missing particle system ends the wait and the
// object is still given up.
engine::Routine ParticleDestroy::ReturnWhenPlayed() {
    while (_particleSystem && _particleSystem->IsPlaying()) co_await engine::NextFrame{};
    if (!pooling) {
        engine::Destroy(GetSceneObject(), delay);
        co_return;
    }
    ReturnToHitPool(*this, isPlayer, delay);
}

} // namespace quarnis

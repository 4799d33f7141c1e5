/*
 * Plays the warning, then swaps it for the spawn particles and hands the object's removal to a
 * routine; either particle system may be missing.
 */
#include "runs/levels/EnemySpawnEffect.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EnemySpawnEffect, "Quarnis.EnemySpawnEffect", "Quarnis", engine::ScriptBehaviour);

void EnemySpawnEffect::ShowWarning() {
    if (engine::ParticleSystem* warning = warningEffect.Get()) warning->Play();
}

void EnemySpawnEffect::ShowSpawn() {
    if (engine::ParticleSystem* warning = warningEffect.Get()) warning->Stop();
    engine::ParticleSystem* spawn = spawnEffect.Get();
    if (spawn) spawn->Play();
    // Without spawn particles the wait is 0 s, so the object is still removed.
    StartRoutine(DestroyAfter(spawn ? spawn->Main().duration : 0.0f));
}

engine::Routine EnemySpawnEffect::DestroyAfter(float seconds) {
    co_await engine::Seconds{seconds};
    engine::Object::Destroy(GetSceneObject());
}

} // namespace quarnis

#pragma once
// A spawn effect under a spawner, attached to it as the spawner manager would, with its warning and
// spawn particles stopped.

#include "runs/levels/ASpawner.h"
#include "runs/levels/EnemySpawnEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace quarnis::test {

inline engine::ParticleSystem* StoppedParticles(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    return particles;
}

inline EnemySpawnEffect* AttachSpawnEffect(ASpawner& spawner) {
    engine::SceneObject* object = engine::SceneObject::Create("Effect");
    object->GetTransform()->SetParent(spawner.GetTransform(), false);
    auto* effect = object->AddComponent<EnemySpawnEffect>();
    effect->warningEffect = StoppedParticles(object, "Warning");
    effect->spawnEffect = StoppedParticles(object, "Spawn");
    spawner.SetSpawnEffect(effect);
    return effect;
}

} // namespace quarnis::test

/*
 * Start looks the particle system up once, and Update polls it until it reports that it is no
 * longer alive. The whole scene object goes then, along with its other components.
 */
#include "visuals/components/ParticleSystemAutoDestroy.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis::Lumetra::Framework::Visuals::Particles {

ENGINE_REGISTER_TYPE(ParticleSystemAutoDestroy, "Lumetra.Framework.Visuals.Particles.ParticleSystemAutoDestroy",
                     "Lumetra", engine::ScriptBehaviour);

void ParticleSystemAutoDestroy::Start() { m_ParticleSystem = GetSceneObject()->GetComponent<engine::ParticleSystem>(); }

void ParticleSystemAutoDestroy::Update() {
    engine::ParticleSystem* system = m_ParticleSystem.Get();
    // Null when the object has no particle system; such an object is kept.
    if (system && !system->IsAlive()) engine::Object::Destroy(GetSceneObject());
}

} // namespace quarnis::Lumetra::Framework::Visuals::Particles

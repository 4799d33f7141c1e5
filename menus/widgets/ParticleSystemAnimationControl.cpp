/*
 * Play and stop both go through one linear lookup by exact id and do nothing when it yields no
 * particle system.
 */
#include "menus/widgets/ParticleSystemAnimationControl.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ParticleSystemAnimationControl, "Quarnis.ParticleSystemAnimationControl", "Quarnis",
                     engine::ScriptBehaviour);

bool ParticleSystemAnimationControl::TryGetParticleSystem(const std::string& particleID,
                                                          engine::ParticleSystem*& particle) const {
    for (const ParticleSystemItem& item : particleSystems) {
        if (item.id == particleID) {
            particle = item.particle.Get();
            // The first matching id settles the search even if its reference is empty: the result
            // is then false, and later items of the same id are not tried.
            return particle != nullptr;
        }
    }
    // Cleared on a miss too, so the caller's pointer never keeps an old value.
    particle = nullptr;
    return false;
}

void ParticleSystemAnimationControl::PlayParticleByName(const std::string& particleID) {
    engine::ParticleSystem* particle = nullptr;
    if (TryGetParticleSystem(particleID, particle)) particle->Play();
}

void ParticleSystemAnimationControl::StopParticleByName(const std::string& particleID) {
    engine::ParticleSystem* particle = nullptr;
    if (TryGetParticleSystem(particleID, particle)) particle->Stop();
}

} // namespace quarnis

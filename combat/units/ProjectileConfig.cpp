/*
 * Sorts a mixed component list into two dictionaries keyed by object name, one for particle
 * systems and one for trails. The first component under a name wins. Since the dictionaries are
 * separate, a particle system and a trail on the same object are both stored.
 */
#include "combat/units/ProjectileConfig.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <string>

namespace quarnis {

namespace {

template <class Dictionary, class Info, class System>
void Store(Dictionary& dictionary, System* system) {
    const std::string& name = system->GetSceneObject()->Name();
    if (dictionary.ContainsKey(name)) {
        engine::Log::Warning("[ProjectileConfig] a second visual component on an object named '" + name +
                             "' is not stored");
        return;
    }
    dictionary.Add(name, Info(system));
}

} // namespace

void ProjectileConfig::StoreSystems(std::span<engine::Component* const> components) {
    for (engine::Component* component : components) {
        // A null entry fails both casts and is passed over, so Store gets a non-null pointer.
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component))
            Store<ParticleSystemDictionary, ParticleSystemInfo>(ProjectileParticleSystems, particles);
        else if (auto* trail = dynamic_cast<engine::TrailRenderer*>(component))
            Store<TrailRendererDictionary, TrailRendererInfo>(ProjectileTrailRenderers, trail);
    }
}

} // namespace quarnis

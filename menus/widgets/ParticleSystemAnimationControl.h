#pragma once
// Particle systems that animations and buttons start and stop by name; the first of equal names wins.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

namespace quarnis {

class ParticleSystemAnimationControl : public engine::ScriptBehaviour {
public:
    struct ParticleSystemItem {
        std::string id;
        engine::Ref<engine::ParticleSystem> particle;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("particle", particle);
        }
    };

    std::vector<ParticleSystemItem> particleSystems;

    // Nothing for an id that no item has.
    void PlayParticleByName(const std::string& particleID);
    void StopParticleByName(const std::string& particleID);
    // The particle system of the first item of that id; false and none when there is none.
    bool TryGetParticleSystem(const std::string& particleID, engine::ParticleSystem*& particle) const;

    template <class V>
    void Fields(V& v) {
        v("particleSystems", particleSystems);
    }
};

} // namespace quarnis

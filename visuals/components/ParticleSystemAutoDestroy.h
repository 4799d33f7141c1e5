#pragma once
// Destroys its object once its particle system is no longer alive.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"

namespace quarnis::Lumetra::Framework::Visuals::Particles {

class ParticleSystemAutoDestroy : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
};

} // namespace quarnis::Lumetra::Framework::Visuals::Particles

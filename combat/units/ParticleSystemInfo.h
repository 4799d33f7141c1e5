#pragma once
// A projectile's particle system with its start colour as it was when the record was made.

#include "engine/core/Ref.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"

namespace quarnis {

struct ParticleSystemInfo {
    engine::Ref<engine::ParticleSystem> system;
    engine::MinMaxGradient value;

    ParticleSystemInfo() = default;
    explicit ParticleSystemInfo(engine::ParticleSystem* particles)
        : system(particles), value(particles != nullptr ? particles->Main().startColor : engine::MinMaxGradient{}) {}

    template <class V>
    void Fields(V& v) {
        v("system", system);
        v("value", value);
    }
};

} // namespace quarnis

#pragma once
// Particle bursts spread over a duration, and the longest start lifetime of a particle effect.

#include "engine/routines/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace quarnis {

struct ParticleSystemExtensions {
    // A routine for the caller to run: it emits one particle at once and then, frame by frame, follows
    // the total round(lerp(1, count, t)) (halves to even) as t goes from 0 to 1 over the duration's
    // scaled time, and emits what is left of count once the duration has passed. A count below 1 still
    // emits the first particle. It ends early when the system is destroyed. A null system, or a
    // duration that is negative or not finite (it would never end), is std::invalid_argument here.
    static engine::Routine EmitParticlesOverTime(engine::ParticleSystem* system, int count, float duration);

    // The largest maximum start lifetime over the system and its active child systems; 0 when there are
    // none. A null system is std::invalid_argument.
    static float GetDuration(const engine::ParticleSystem* system);
};

} // namespace quarnis

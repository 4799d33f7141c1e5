#pragma once
// The settings of a particle system, in modules as the game's data holds them: the main module
// (duration, looping, play on awake, start lifetime, speed, size and colour, max particles, time), the
// emission module (particles per second while playing, and bursts), the shape module (where particles
// start) and the colour over lifetime.

#include "engine/math/Vector3.h"
#include "engine/render/MinMaxCurve.h"

#include <vector>

namespace engine {

struct ParticleMainModule {
    // Seconds of one cycle of emission.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxGradient startColor;
    // At most this many live at once; further emissions are dropped.
    int maxParticles = 1000;
    // Particles age with unscaled time instead of scaled time.
    bool useUnscaledTime = false;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("maxParticles", maxParticles);
        v("useUnscaledTime", useUnscaledTime);
    }
};

// A number of particles emitted at once, `time` seconds into each cycle of the duration.
struct ParticleSystemBurst {
    float time = 0.0f;
    MinMaxCurve count{30.0f};

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};
    std::vector<ParticleSystemBurst> bursts;

    int BurstCount() const { return static_cast<int>(bursts.size()); }
    // Throw std::out_of_range outside 0..BurstCount() - 1.
    ParticleSystemBurst GetBurst(int index) const;
    void SetBurst(int index, const ParticleSystemBurst& burst);

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
    }
};

// Enabled, particles start at an even spread over a box of `scale` around the object's position (in
// world axes); disabled, at the position itself.
struct ParticleShapeModule {
    bool enabled = false;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("scale", scale);
    }
};

// Enabled, a particle's colour is its start colour times `color` read at its age over its lifetime
// (0 at birth, 1 at death; TwoColors goes from the first colour to the second).
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("color", color);
    }
};

} // namespace engine

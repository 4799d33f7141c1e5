#pragma once
// The settings of a particle system, in two modules as the game's data holds them: the main module
// (duration, looping, play on awake, start lifetime, speed, size and colour, max particles, time) and
// the emission module (particles per second while playing).

#include "engine/render/MinMaxCurve.h"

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

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
    }
};

} // namespace engine

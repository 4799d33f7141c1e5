#pragma once
// A particle system: while playing and emitting it emits at its rate and its bursts, each particle from
// its object's position (or its shape's box) along its object's forward axis, with a start lifetime,
// speed, size and colour drawn with the system's own seeded generator (a start colour that follows a
// gradient reads it at the time through the duration). After LateUpdate its particles age by the frame's scaled time
// (unscaled with useUnscaledTime) and die at the end of their lifetime; a system that is not playing
// still ages the particles it has. A system that is not looping stops emitting after its duration
// and stops playing once its last particle has died. At most maxParticles live at once.
//
// "With children" reaches every particle system among its object's descendants as well. Its
// ParticleSystemRenderer (added on waking when the object has none) draws the particles.

#include "base/runtime/EnumReflection.h"
#include "engine/core/Behaviour.h"
#include "engine/render/DataCheck.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleModules.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class RenderSystems;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
PLATFORM_REFLECT_ENUM(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting);

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMainModule& Main() { return _main; }
    const ParticleMainModule& Main() const { return _main; }
    ParticleEmissionModule& Emission() { return _emission; }
    const ParticleEmissionModule& Emission() const { return _emission; }
    ParticleShapeModule& Shape() { return _shape; }
    const ParticleShapeModule& Shape() const { return _shape; }
    ParticleColorOverLifetimeModule& ColorOverLifetime() { return _colorOverLifetime; }
    const ParticleColorOverLifetimeModule& ColorOverLifetime() const { return _colorOverLifetime; }

    // Starts playing and emitting from the start of its duration; nothing for one playing already.
    void Play(bool withChildren = true);
    // Stops playing and emitting; the particles live on unless cleared.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    // Emits count particles now (as many as there is room for), playing or not. Throws
    // std::invalid_argument for a negative count.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsStopped() const { return !_playing && _particles.empty(); }
    // Playing, or with particles left.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle of its duration.
    float GetTime() const { return static_cast<float>(_time); }
    // The particle's colour now: its start colour, times the colour over lifetime when that is enabled.
    Color CurrentColor(const Particle& particle) const;

    // Copies as many particles as fit; returns how many.
    int GetParticles(std::span<Particle> out) const;
    const std::vector<Particle>& GetParticles() const { return _particles; }
    // Replaces the particles, keeping at most maxParticles; one without lifetime left dies next frame.
    void SetParticles(std::span<const Particle> particles);

    std::uint32_t RandomSeed() const { return _randomSeed; }
    // Starts the generator again from the seed.
    void SetRandomSeed(std::uint32_t seed);

    // Why the settings are refused, or "" (with the offending field in `field`).
    static std::string Problem(const ParticleMainModule& main, const ParticleEmissionModule& emission,
                               std::string& field);

    template <class V>
    void Fields(V& v) {
        v("main", _main);
        v("emission", _emission);
        v("shape", _shape);
        v("colorOverLifetime", _colorOverLifetime);
        v.Property(
            "randomSeed", [this] { return _randomSeed; }, [this](std::uint32_t s) { SetRandomSeed(s); });
        if constexpr (ReadsData<V>) {
            std::string field;
            std::string problem = Problem(_main, _emission, field);
            if (problem.empty() && base::runtime::EnumName(_colorOverLifetime.color.mode).empty()) {
                field = "colorOverLifetime.color.mode";
                problem = "mode " + std::to_string(static_cast<int>(_colorOverLifetime.color.mode)) +
                          " is not a gradient mode";
            }
            if (!problem.empty()) RefuseData(v, field, problem);
        }
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class RenderSystems;

    static void AdvanceAll();
    void Advance(float dt);
    void EmitOne(const EmitParams* params);
    // Emits the bursts whose time lies in [from, to) of the cycle.
    void Burst(double from, double to);
    void RemoveAll();
    // Makes room up front for as many particles as the settings can have alive at once, so that a
    // system (a pooled hit effect above all) allocates while it is made, not in the frame it plays.
    void ReserveForSettings();
    float NextFraction();
    template <class F>
    void ForTree(bool withChildren, F&& visit);
    template <class F>
    bool AnyInTree(bool withChildren, F&& test) const;

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;
    ParticleColorOverLifetimeModule _colorOverLifetime;
    std::vector<Particle> _particles;
    // When each particle dies, on the system's own clock; kept in double so that lifetimes end on time.
    std::vector<double> _deaths;
    double _clock = 0.0;
    bool _playing = false;
    bool _emitting = false;
    double _time = 0.0;
    double _toEmit = 0.0;
    std::uint32_t _randomSeed = 0;
    std::uint32_t _random = 0;
};

} // namespace engine

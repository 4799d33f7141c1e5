/*
 * Runs particle systems: AdvanceAll steps the active ones, and Advance first ages, moves and drops
 * particles, then emits new ones by rate and burst, then wraps or ends the cycle. Both Emit
 * overloads, the rate and the bursts create particles through EmitOne, which enforces the limit.
 * _particles and _deaths are parallel vectors: entry i of _deaths is the moment on _clock at which
 * particle i dies, so the two must change together. _playing outlasts _emitting, until the last
 * particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(ParticleSystem, "Engine.ParticleSystem", "Engine", Behaviour);

namespace {

// xorshift32 must not start from 0.
std::uint32_t SeedState(std::uint32_t seed) { return (seed * 2654435761u + 0x9E3779B9u) | 1u; }

// Lifetimes, durations and emission counts are reached within this much, as the engine's timed waits
// are: frame times summed from floats fall short of round numbers by a little.
constexpr double kLifetimeSlack = 1e-6;

// Goes depth first and descends through children that have no system themselves, so a system below
// a plain object is still reached.
template <class F>
void VisitDescendants(const Transform& transform, F& visit) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const Transform* child = transform.GetChild(i);
        if (ParticleSystem* system = child->GetSceneObject()->GetComponent<ParticleSystem>()) visit(*system);
        VisitDescendants(*child, visit);
    }
}

} // namespace

ParticleSystem::ParticleSystem() : _random(SeedState(0)) { InstanceList<ParticleSystem>::Join(this); }

ParticleSystem::~ParticleSystem() { InstanceList<ParticleSystem>::Leave(this); }

void ParticleSystem::Awake() {
    SceneObject* object = GetSceneObject();
    // Added only where the object has none, so a renderer that is already there is kept.
    if (!object->GetComponent<ParticleSystemRenderer>()) object->AddComponent<ParticleSystemRenderer>();
    ReserveForSettings();
}

// Estimates how many particles can live at once and reserves both vectors for that, so that
// emitting within the estimate does not reallocate. It only ever grows the capacity.
void ParticleSystem::ReserveForSettings() {
    const double lifetime = std::max(0.0f, _main.startLifetime.ConstantMax());
    const double duration = std::max(0.0f, _main.duration);
    double alive = 0.0;
    if (_emission.enabled) {
        // Emitted over one lifetime (within the duration for a system that does not loop), and the
        // bursts of every cycle a particle can outlive.
        const double span = _main.looping ? lifetime : std::min(lifetime, duration);
        // The extra 1 covers the fraction carried between steps: a looping system at 10 per second
        // with a lifetime of 5 counts 10 * 5 + 1 = 51.
        alive += std::max(0.0f, _emission.rateOverTime.ConstantMax()) * span + 1.0;
        // With a lifetime and a duration of 5 this gives ceil(5 / 5) + 1 = 2 cycles, so a burst of
        // 30 adds 60.
        const double cycles = _main.looping && duration > 0.0 ? std::ceil(lifetime / duration) + 1.0 : 1.0;
        for (const ParticleSystemBurst& burst : _emission.bursts)
            alive += std::ceil(std::max(0.0f, burst.count.ConstantMax())) * cycles;
    }
    const double most = std::max(_main.maxParticles, 0);
    // Written so that a guess that is not a number takes the most.
    const auto wanted = static_cast<std::size_t>(std::ceil(alive < most ? alive : most));
    if (_particles.capacity() < wanted) _particles.reserve(wanted);
    if (_deaths.capacity() < wanted) _deaths.reserve(wanted);
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; the ones below it have their own OnEnable and playOnAwake.
    if (_main.playOnAwake && !_playing) Play(false);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& visit) {
    visit(*this);
    if (withChildren) VisitDescendants(*GetTransform(), visit);
}

// Once one system passes, the walk still visits the rest, but `found ||` keeps the test from
// running again.
template <class F>
bool ParticleSystem::AnyInTree(bool withChildren, F&& test) const {
    if (test(*this)) return true;
    if (!withChildren) return false;
    bool found = false;
    auto visit = [&](const ParticleSystem& s) { found = found || test(s); };
    VisitDescendants(*GetTransform(), visit);
    return found;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // Playing a system that already plays does not restart it. After a Stop, the cycle begins
        // again at 0 while particles still alive stay.
        if (s._playing) return;
        s.ReserveForSettings();
        s._playing = true;
        s._emitting = true;
        s._time = 0.0;
        s._toEmit = 0.0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        // Particles that are not cleared live on: Advance keeps ageing them while the list holds
        // any, and IsAlive stays true until then.
        s._playing = false;
        s._emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.RemoveAll();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.RemoveAll(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return AnyInTree(withChildren, [](const ParticleSystem& s) { return s._playing || !s._particles.empty(); });
}

void ParticleSystem::Emit(int count) {
    if (count < 0) throw std::invalid_argument("Cannot emit " + std::to_string(count) + " particles");
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count < 0) throw std::invalid_argument("Cannot emit " + std::to_string(count) + " particles");
    for (int i = 0; i < count; ++i) EmitOne(&params);
}

// One xorshift step. The top 24 bits divided by 2^24 fit a float exactly, so the result is at
// least 0 and always below 1. A state of 0 would stay 0 for good, which SeedState rules out by
// setting the lowest bit.
float ParticleSystem::NextFraction() {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<float>(_random >> 8) / 16777216.0f;
}

// Draws from the generator in a fixed order: lifetime, size, colour, shape, speed. A constant
// setting still uses up a draw, while a value given in `params` skips its own, so reordering these
// steps or adding a draw changes what a given seed produces.
void ParticleSystem::EmitOne(const EmitParams* params) {
    // At the limit the particle is dropped before any number is drawn.
    if (static_cast<long long>(_particles.size()) >= std::max(_main.maxParticles, 0)) return;
    const Transform* transform = GetTransform();
    Particle p;
    p.startLifetime =
        params && params->startLifetime ? *params->startLifetime : _main.startLifetime.Evaluate(NextFraction());
    p.remainingLifetime = p.startLifetime;
    p.startSize = params && params->startSize ? *params->startSize : _main.startSize.Evaluate(NextFraction());
    // How far the system is through its cycle, at which a start colour gradient is read: 2 seconds
    // into a duration of 5 reads it at 0.4.
    const float cycle = _main.duration > 0.0f ? Mathf::Clamp01(static_cast<float>(_time) / _main.duration) : 0.0f;
    p.startColor =
        params && params->startColor ? *params->startColor : _main.startColor.Evaluate(NextFraction(), cycle);
    const bool given = params && params->position;
    p.position = given ? *params->position : transform->Position();
    // The offsets run from -0.5 up to 0.5 of the scale, so a scale of 2 spreads particles from 1
    // below to 1 above the centre on that axis.
    if (_shape.enabled && (!given || params->applyShapeToPosition)) {
        const float x = NextFraction() - 0.5f;
        const float y = NextFraction() - 0.5f;
        const float z = NextFraction() - 0.5f;
        p.position += Vector3(x * _shape.scale.x, y * _shape.scale.y, z * _shape.scale.z);
    }
    p.velocity = params && params->velocity ? *params->velocity
                                            : transform->Forward() * _main.startSpeed.Evaluate(NextFraction());
    _particles.push_back(p);
    // Kept as an absolute time in double, so the remaining lifetime is computed afresh at each
    // step and rounding errors do not add up.
    _deaths.push_back(_clock + static_cast<double>(p.startLifetime));
}

void ParticleSystem::RemoveAll() {
    _particles.clear();
    _deaths.clear();
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!_colorOverLifetime.enabled) return particle.startColor;
    // A lifetime of 4 with 1 left gives an age of 0.75. A start lifetime of 0 or less counts as
    // fully aged, which also avoids dividing by zero.
    const float age = particle.startLifetime > 0.0f
                          ? Mathf::Clamp01(1.0f - particle.remainingLifetime / particle.startLifetime)
                          : 1.0f;
    // The age is passed twice because two colours blend by the fraction while gradients are read
    // at the time.
    return particle.startColor * _colorOverLifetime.color.Evaluate(age, age);
}

void ParticleSystem::Burst(double from, double to) {
    for (const ParticleSystemBurst& burst : _emission.bursts) {
        const double at = burst.time;
        // The window includes its start and excludes its end, so steps that meet at a burst's time
        // emit it once, and a burst at 0 goes off in the first step that takes any time.
        if (at < from || at >= to) continue;
        // Rounds to the nearest whole number, halves upwards: 2.5 becomes 3.
        const long count = std::lround(std::max(0.0f, burst.count.Evaluate(NextFraction())));
        for (long i = 0; i < count; ++i) EmitOne(nullptr);
    }
}

ParticleSystemBurst ParticleEmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= BurstCount())
        throw std::out_of_range("Burst " + std::to_string(index) + " is outside 0.." +
                                std::to_string(BurstCount() - 1));
    return bursts[static_cast<std::size_t>(index)];
}

void ParticleEmissionModule::SetBurst(int index, const ParticleSystemBurst& burst) {
    if (index < 0 || index >= BurstCount())
        throw std::out_of_range("Burst " + std::to_string(index) + " is outside 0.." +
                                std::to_string(BurstCount() - 1));
    bursts[static_cast<std::size_t>(index)] = burst;
}

// Copies as many as fit, from the front of the list, and returns how many were written.
int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // Particles past maxParticles are left out.
    const std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(_main.maxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    _deaths.resize(n);
    // Deaths are rebuilt from the remaining lifetime on this system's own clock, so particles read
    // from another system keep the time they had left.
    for (std::size_t i = 0; i < n; ++i) _deaths[i] = _clock + static_cast<double>(_particles[i].remainingLifetime);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    _randomSeed = seed;
    // Restarts the number sequence for later draws; living particles keep their values.
    _random = SeedState(seed);
}

void ParticleSystem::AdvanceAll() {
    const std::vector<ParticleSystem*>& systems = InstanceList<ParticleSystem>::All();
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem* system = systems[i];
        // A skipped system's clock stands still, so its particles freeze and later go on from
        // where they were.
        if (system->IsDestroyed() || !system->IsActiveAndEnabled()) continue;
        system->Advance(system->_main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void ParticleSystem::Advance(float dt) {
    // A stopped system still steps while it has particles, which also covers those emitted by hand
    // without Play.
    if (!_playing && _particles.empty()) return;
    _clock += static_cast<double>(dt);
    // Ages and moves the particles, keeping the living ones in their order.
    std::size_t kept = 0;
    // Compacts in place: `kept` never passes i, so no unread entry is overwritten. If the second
    // of three dies, the third moves to index 1.
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (_clock + kLifetimeSlack >= _deaths[i]) continue;
        Particle& p = _particles[i];
        p.remainingLifetime = static_cast<float>(_deaths[i] - _clock);
        p.position += p.velocity * dt;
        _particles[kept] = p;
        _deaths[kept] = _deaths[i];
        ++kept;
    }
    _particles.resize(kept);
    _deaths.resize(kept);
    if (!_playing) return;

    const double duration = _main.duration;
    const double before = _time;
    _time += static_cast<double>(dt);
    if (_emitting && _emission.enabled) {
        // A system that is not looping emits only within its duration.
        const double span = _main.looping ? static_cast<double>(dt) : std::max(0.0, std::min(_time, duration) - before);
        // The rate is drawn anew each step, and fractions carry over: 10 per second over 0.25
        // seconds makes 2.5, which emits 2 and keeps 0.5, so the next such step emits 3.
        _toEmit += std::max(0.0, static_cast<double>(_emission.rateOverTime.Evaluate(NextFraction()))) * span;
        const int whole = static_cast<int>(_toEmit + kLifetimeSlack);
        // The slack can round 2.9999995 up to 3, which would leave a small negative remainder; the
        // carry is held at 0 instead.
        _toEmit = std::max(0.0, _toEmit - whole);
        for (int i = 0; i < whole; ++i) EmitOne(nullptr);
        if (!_emission.bursts.empty()) {
            // This step's part of the cycle, and of the next one when the cycle ends within it.
            Burst(before, std::min(_time, duration));
            // With a duration of 5, a step from 4.9 to 5.1 covers 4.9 to 5 above and 0 to 0.1
            // here. It must run before _time is wrapped below.
            if (_main.looping && duration > 0.0 && _time >= duration)
                Burst(0.0, _time - duration * std::floor(_time / duration));
        }
    }
    if (_time + kLifetimeSlack >= duration) {
        if (_main.looping && duration > 0.0) {
            // Keeps the overshoot, so 5.1 wraps to 0.1. A time that only the slack counts as
            // complete would come out just below 0 and is set to 0.
            _time = std::max(0.0, _time - duration * std::floor((_time + kLifetimeSlack) / duration));
        } else {
            _time = duration;
            _emitting = false;
        }
    }
    // Checked after emission, so a system that has finished emitting goes on playing until its
    // last particle dies.
    if (!_emitting && _particles.empty()) _playing = false;
}

// Returns the first problem found and puts its path in `field`, such as "emission.bursts[2].time";
// an empty result means none was found, and `field` is then left untouched.
std::string ParticleSystem::Problem(const ParticleMainModule& main, const ParticleEmissionModule& emission,
                                    std::string& field) {
    // Negating the comparison also catches a value that is not a number, since every comparison
    // with one is false; infinity needs the second test.
    if (!(main.duration > 0.0f) || !std::isfinite(main.duration)) {
        field = "main.duration";
        return "the duration must be above 0 seconds";
    }
    if (main.maxParticles < 0) {
        field = "main.maxParticles";
        return "the most particles cannot be below 0";
    }
    const std::pair<const MinMaxCurve*, const char*> curves[] = {{&main.startLifetime, "main.startLifetime"},
                                                                 {&main.startSpeed, "main.startSpeed"},
                                                                 {&main.startSize, "main.startSize"},
                                                                 {&emission.rateOverTime, "emission.rateOverTime"}};
    for (const auto& [curve, name] : curves) {
        // A mode read as a bare number can match no enumerator, as 1 does here, and then has no
        // name.
        if (base::runtime::EnumName(curve->mode).empty()) {
            field = std::string(name) + ".mode";
            return "mode " + std::to_string(static_cast<int>(curve->mode)) + " is not Constant or TwoConstants";
        }
    }
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleSystemBurst& burst = emission.bursts[i];
        const std::string place = "emission.bursts[" + std::to_string(i) + "]";
        if (!(burst.time >= 0.0f) || !std::isfinite(burst.time)) {
            field = place + ".time";
            return "a burst's time cannot be below 0";
        }
        if (base::runtime::EnumName(burst.count.mode).empty()) {
            field = place + ".count.mode";
            return "mode " + std::to_string(static_cast<int>(burst.count.mode)) + " is not Constant or TwoConstants";
        }
    }
    if (base::runtime::EnumName(main.startColor.mode).empty()) {
        field = "main.startColor.mode";
        return "mode " + std::to_string(static_cast<int>(main.startColor.mode)) + " is not a gradient mode";
    }
    return "";
}

} // namespace engine

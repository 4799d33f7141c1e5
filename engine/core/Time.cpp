/*
 * Holds the simulated clocks as doubles in one state and hands most of them out as floats.
 * BeginFrame advances the frame clocks; BeginFixedStep then lets fixed time catch up by one step
 * per call until another step would pass scaled time. The in-step flag stays set between steps, so
 * EndFixedSteps must follow the last one to turn DeltaTime and TimeSinceStart back to frame
 * values.
 */
#include "engine/core/Time.h"

#include "engine/core/Statics.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

struct State {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double timeScale = 1.0;
    long long frameCount = 0;
    double fixedDelta = 0.02;
    double fixedTime = 0.0;
    long long fixedSteps = 0;
    bool inFixedStep = false;
};

// Allocated once and not deleted, so it stays usable during static destruction; a world reset
// assigns a fresh State in place.
State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.Time", [] { S() = State{}; });
        return s;
    }();
    return *state;
}

// Frame times come in as floats (0.02f is a little under 0.02): a step must not be lost to that.
constexpr double kStepSlack = 1e-6;

} // namespace

float Time::DeltaTime() { return static_cast<float>(S().inFixedStep ? S().fixedDelta : S().delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }
float Time::TimeSinceStart() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
float Time::UnscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(S().realtime); }
float Time::TimeScale() { return static_cast<float>(S().timeScale); }
long long Time::FrameCount() { return S().frameCount; }
float Time::FixedDeltaTime() { return static_cast<float>(S().fixedDelta); }
float Time::FixedTime() { return static_cast<float>(S().fixedTime); }
bool Time::InFixedTimeStep() { return S().inFixedStep; }
double Time::TimeAsDouble() { return S().time; }
double Time::UnscaledTimeAsDouble() { return S().unscaledTime; }
long long Time::FixedStepCount() { return S().fixedSteps; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) throw std::invalid_argument("Time scale must be 0 or more");
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) throw std::invalid_argument("The fixed time step must be positive");
    S().fixedDelta = step;
}

void detail::TimeControl::BeginFrame(float unscaledDelta) {
    State& s = S();
    // A negative or NaN frame time counts as 0, so the clocks do not run backwards; the frame is
    // still counted.
    const double dt = unscaledDelta > 0.0f ? unscaledDelta : 0.0;
    ++s.frameCount;
    s.unscaledDelta = dt;
    s.delta = dt * s.timeScale;
    s.unscaledTime += dt;
    s.realtime += dt;
    s.time += s.delta;
}

bool detail::TimeControl::BeginFixedStep() {
    State& s = S();
    // With a step of 0.02 and frames of 0.05, the first frame gives two steps (0.02, 0.04) and
    // leaves 0.01 over; the second, at 0.10, gives three.
    if (s.fixedTime + s.fixedDelta > s.time + kStepSlack) return false;
    s.fixedTime += s.fixedDelta;
    ++s.fixedSteps;
    s.inFixedStep = true;
    return true;
}

void detail::TimeControl::EndFixedSteps() { S().inFixedStep = false; }

} // namespace engine

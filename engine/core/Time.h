#pragma once
// Simulated time: the frame driver advances it by the frame time it is given, so runs are exact.
// During the fixed-step pass DeltaTime() and Time() answer the fixed step's values.

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled time at the start of this frame.
    static float TimeSinceStart();
    static float UnscaledTime();
    // The unscaled start time of the current frame (the same clock as UnscaledTime()).
    static float FrameStartUnscaledTime() { return UnscaledTime(); }
    static float RealtimeSinceStartup();
    static float TimeScale();
    // 0 stops scaled time (no fixed steps, scaled waits do not advance). Throws std::invalid_argument
    // for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static float FixedDeltaTime();
    // Throws std::invalid_argument unless positive.
    static void SetFixedDeltaTime(float step);
    static float FixedTime();
    static bool InFixedTimeStep();

    // Full precision, for the engine's timed waits.
    static double TimeAsDouble();
    static double UnscaledTimeAsDouble();
    static long long FixedStepCount();
};

namespace detail {
// Driven by the frame loop only.
struct TimeControl {
    static void BeginFrame(float unscaledDelta);
    // Runs one fixed step when scaled time has reached it: true when a step began.
    static bool BeginFixedStep();
    static void EndFixedSteps();
};
} // namespace detail

} // namespace engine

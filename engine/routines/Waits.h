#pragma once
// What a routine can wait for: `co_await engine::NextFrame{};` and the others below. Keep what is
// awaited a simple named value or a braced temporary; build predicate lambdas in a statement of their own.
//  - NextFrame: resumes in the routine phase of the next frame.
//  - EndOfFrame: resumes at the end of the current frame (after late update and rendering), or of the
//    next frame when awaited during the end-of-frame phase itself.
//  - NextFixedStep: resumes after the next fixed step's FixedUpdate pass.
//  - Seconds{t}: scaled time; resumes in the first routine phase where t scaled seconds have passed,
//    never in the frame it was awaited in, even for 0. RealSeconds{t}: the same on unscaled time.
//  - Until{p} / While{p} and custom waits: asked at once when awaited (no suspension when already
//    satisfied), then once per frame in the routine phase.
//  - another Routine (started as a child that runs at once) or a RoutineHandle: resumes as soon as it ends.

#include <functional>

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
struct Seconds {
    float seconds = 0.0f;
};
struct RealSeconds {
    float seconds = 0.0f;
};
struct Until {
    std::function<bool()> predicate;
};
struct While {
    std::function<bool()> predicate;
};

// A wait object asked once per frame whether it still waits (WaitForService<T>, WaitForFrames, ...).
// Awaited as a named value it is referred to, so it must outlive the wait; awaited as a temporary it
// is moved into the routine.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

} // namespace engine

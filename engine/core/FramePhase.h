#pragma once
// The named points of a frame where code above the core joins it (engine/core/FramePhases.h); where
// each sits in the frame is written down in engine/core/FrameLoop.h.

namespace engine {

enum class FramePhase {
    // Right after the clocks advance, before the load hooks and Start: input is latched here.
    FrameStart = 4,
    // After the fixed steps, just before Update: the UI event system sends its pointer events here.
    BeforeUpdate = 5,
    // Inside each fixed step: after FixedUpdate, before the routines waiting for the fixed step.
    AfterFixedStep = 0,
    // After the routines waiting for the next frame, seconds, a predicate or a custom wait; before
    // LateUpdate.
    AfterFrameRoutines = 1,
    // After LateUpdate: animators, clip players, particles and trails advance here.
    AfterLateUpdate = 2,
    // The render step: the render record is built here, then the backend draws.
    Render = 3,
};

inline constexpr int kFramePhaseCount = 6;

} // namespace engine

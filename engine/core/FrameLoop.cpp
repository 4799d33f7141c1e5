/*
 * Drives a frame by calling the clocks, the phases, Lifecycle and the routine scheduler in one
 * fixed sequence, under a callback scope that closes before destroyed objects are freed.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/EndOfFrameHandlers.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

bool g_inFrame = false;

} // namespace

void FrameLoop::RunFrame(float dt, const std::function<void()>& render) {
    using detail::Lifecycle;
    g_inFrame = true;
    {
        Lifecycle::CallbackScope scope; // destroyed objects stay in memory until the frame ends
        detail::TimeControl::BeginFrame(dt);
        FramePhases::Run(FramePhase::FrameStart);
        LoadHooks::RunPending();
        Lifecycle::RunStarts();
        while (detail::TimeControl::BeginFixedStep()) {
            Lifecycle::FixedUpdates();
            FramePhases::Run(FramePhase::AfterFixedStep);
            RoutineScheduler::ResumeAfterFixedStep();
        }
        detail::TimeControl::EndFixedSteps();
        FramePhases::Run(FramePhase::BeforeUpdate);
        Lifecycle::Updates();
        RoutineScheduler::ResumeFrameWaits();
        FramePhases::Run(FramePhase::AfterFrameRoutines);
        Lifecycle::LateUpdates();
        FramePhases::Run(FramePhase::AfterLateUpdate);
        FramePhases::Run(FramePhase::Render);
        // An empty std::function tests false, so a call without a renderer skips this. Guard keeps
        // an exception in the renderer from cutting off the end-of-frame steps.
        if (render) Lifecycle::Guard(nullptr, render);
        RoutineScheduler::ResumeEndOfFrame();
        EndOfFrameHandlers::RunAll();
        Lifecycle::RunDeferredDestroys();
    }
    g_inFrame = false;
    // Must follow the closing of the scope: inside it the callback depth is at least 1 and the
    // flush would return at once.
    detail::Lifecycle::FlushIfSafe();
}

void FrameLoop::DeliverPause(bool paused) {
    detail::Lifecycle::Pauses(paused);
    // Destroys that the pause callbacks queued stay queued until the next RunFrame; this frees
    // only what is already destroyed.
    detail::Lifecycle::FlushIfSafe();
}

void FrameLoop::DeliverQuitAndTearDown() {
    // Quit callbacks go first, while the behaviours are still awake and their objects exist.
    detail::Lifecycle::Quits();
    detail::Lifecycle::DestroyEverything();
}

bool FrameLoop::InFrame() { return g_inFrame; }

} // namespace engine

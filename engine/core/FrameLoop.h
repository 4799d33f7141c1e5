#pragma once
// One frame of the engine, the same for every backend. The order, fixed once (frame-count facts
// of the game depend on it):
//   1. clocks advance (frame count, scaled and unscaled delta and time), then the FrameStart phase,
//      where the input injected since the last frame is latched (engine/input/Input.h);
//   2. load hooks that have not run yet (only the first frame has any);
//   3. Start of every behaviour enabled and not started yet (execution order, then creation order);
//      a behaviour enabled later in the frame starts at the top of the next one;
//   4. fixed steps, as many as scaled time asks (0.02 s each): FixedUpdate, the AfterFixedStep
//      phase, then routines waiting for the next fixed step. The phase opens with the 2D physics
//      step (moves applied, the simulation, transforms written, then the contact callbacks:
//      engine/physics/Physics2D.h); the Fixed tweens and physics-time animators follow it there;
//   5. the BeforeUpdate phase, where the path requests made since the last frame are answered
//      (platform/pathfinding/PathRequests.h) and then the UI event system sends pointer events
//      (engine/ui/EventSystem.h); then Update;
//   6. routines waiting for the next frame, for seconds, for a predicate or a custom wait, then the
//      AfterFrameRoutines phase;
//   7. LateUpdate, then the AfterLateUpdate phase, where animators and particle systems advance
//      (the render systems' own order is in engine/render/RenderSystems.h) and, last, the root canvases
//      are laid out on the screen and their cameras (engine/ui/Canvas.h);
//   8. rendering: the Render phase (the render record of engine/render/RenderRecord.h is built there,
//      canvases included), then the backend's own drawing (none in the headless one);
//   9. routines waiting for the end of the frame, then end-of-frame handlers;
//  10. deferred destruction (Object::Destroy), then destroyed objects are freed.
// Components wake and are enabled when they are made or activated, not at a fixed step of the frame.
// Steps 3, 4, 5, 7 walk the enabled behaviours in execution order by the rule of BehaviourList.h,
// and only behaviours that have started take part in 4, 5 and 7.
// The phases (FramePhase.h) are where code above the core joins the frame (FramePhases.h).
// An exception from any callback, routine or phase handler is logged; the frame goes on with the others.

#include <functional>

namespace engine {

class FrameLoop {
public:
    // Runs one frame of unscaled length dt (seconds). The render step calls `render`, when given, after
    // the Render phase.
    static void RunFrame(float dt, const std::function<void()>& render = {});
    // Delivers OnApplicationPause(paused) to every awake behaviour.
    static void DeliverPause(bool paused);
    // Delivers OnApplicationQuit to every awake behaviour, then destroys every object.
    static void DeliverQuitAndTearDown();
    static bool InFrame();
};

} // namespace engine

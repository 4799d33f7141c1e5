#pragma once
// The engine's render systems in the frame (engine/core/FrameLoop.h). After LateUpdate, in this
// order: animators, clip players, particle systems, trails, camera shakes. After each fixed step: the animators set to
// AnimatePhysics. At the render step: the render record. Each advances by the frame's (or the fixed
// step's) scaled delta time unless it is set to unscaled time.

namespace engine {

class RenderSystems {
public:
    // The AfterLateUpdate phase's work; runs every frame.
    static void Advance();
    // The AfterFixedStep phase's work.
    static void AdvanceAtFixedStep();
};

} // namespace engine

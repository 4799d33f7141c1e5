#pragma once
// The engine's render systems in the frame (engine/core/FrameLoop.h). After LateUpdate, in this
// order: animators, clip players, particle systems, trails. At the render step: the render record.
// Each advances by the frame's scaled delta time unless it is set to unscaled time.

namespace engine {

class RenderSystems {
public:
    // The AfterLateUpdate phase's work; runs every frame.
    static void Advance();
};

} // namespace engine

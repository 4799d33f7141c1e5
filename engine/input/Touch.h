#pragma once
// One finger on the screen in the current frame, as Input latched it.

#include "engine/math/Vector2.h"

namespace engine {

// Ended and Canceled are seen in the frame the finger left; the touch is gone in the next one.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    // Screen pixels, origin bottom left.
    Vector2 position;
    // Since the last frame (from where it began, in the frame it began).
    Vector2 deltaPosition;
    // Where the finger came down.
    Vector2 pressPosition;
    // Ended (or Canceled) when it left in this frame, else Began when it came down in this frame, else
    // Moved or Stationary. A finger that came down and left in one frame is Ended with pressedThisFrame.
    TouchPhase phase = TouchPhase::Began;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

} // namespace engine

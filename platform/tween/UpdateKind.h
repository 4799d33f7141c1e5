#pragma once
// When in the frame a tween or sequence advances (engine/core/FrameLoop.h has the frame's order).

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class UpdateKind {
    Normal = 0, // every frame, after the routines waiting for the frame (before LateUpdate)
    Late = 1,   // every frame, after LateUpdate
    Fixed = 2,  // in each fixed step, after FixedUpdate, by the fixed step's length
    Manual = 3, // only when Tweens::ManualUpdate drives it
};
PLATFORM_REFLECT_ENUM(UpdateKind, Normal, Late, Fixed, Manual);

inline constexpr int kUpdateKindCount = 4;

} // namespace platform::tween

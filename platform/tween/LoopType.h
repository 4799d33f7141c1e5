#pragma once
// How a looping tween or sequence starts its next loop.

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class LoopType {
    Restart = 0,     // from the start again
    Yoyo = 1,        // back and forth: every second loop runs backwards, with the ease mirrored in time
    Incremental = 2, // each loop goes on from where the last ended, adding the change again
};
PLATFORM_REFLECT_ENUM(LoopType, Restart, Yoyo, Incremental);

inline constexpr int kLoopTypeCount = 3;

} // namespace platform::tween

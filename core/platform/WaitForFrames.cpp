/*
 * Counts down one frame per query.
 */
#include "core/platform/WaitForFrames.h"

#include <stdexcept>

namespace quarnis {

WaitForFrames::WaitForFrames(int frameCount) : _remaining(frameCount) {
    if (frameCount < 1) throw std::out_of_range("frameCount: Cannot wait for less that 1 frame");
}

bool WaitForFrames::KeepWaiting() {
    // For a count of 2 the answers are true, true, then false from there on.
    if (_remaining == 0) return false;
    --_remaining;
    return true;
}

} // namespace quarnis

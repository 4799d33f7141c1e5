/*
 * Names the four phases of a window animation and tells the two moving ones from the two at rest,
 * Closed and Opened.
 */
#pragma once

#include "base/runtime/EnumReflection.h"

namespace quarnis {

// "Animating" means Opening or Closing.
enum class WindowAnimationState { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };
PLATFORM_REFLECT_ENUM(WindowAnimationState, Closed, Opening, Opened, Closing);

constexpr bool IsAnimatingState(WindowAnimationState state) {
    return state == WindowAnimationState::Opening || state == WindowAnimationState::Closing;
}

} // namespace quarnis

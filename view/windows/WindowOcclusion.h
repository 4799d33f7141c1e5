#pragma once
// How a window covers the windows opened before it, and what it does when it is covered itself.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

// From which state of this window on the windows opened before it count as covered.
enum class WindowOccludingView { Never = 0, SinceOpening = 1, SinceOpened = 2 };
PLATFORM_REFLECT_ENUM(WindowOccludingView, Never, SinceOpening, SinceOpened);

enum class WindowOccludedAction { None = 0, Hide = 1, Deactivate = 2 };
PLATFORM_REFLECT_ENUM(WindowOccludedAction, None, Hide, Deactivate);

} // namespace quarnis

#pragma once
// The states of one window instance and the kinds of window event the service dispatches.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class WindowState { Undefined = 0, Closed = 1, Opening = 2, Opened = 3, Closing = 4, Pooled = 5 };
PLATFORM_REFLECT_ENUM(WindowState, Undefined, Closed, Opening, Opened, Closing, Pooled);

enum class WindowEventType { Opening = 0, Open = 1, Closing = 2, Closed = 3, AllClosed = 4 };
PLATFORM_REFLECT_ENUM(WindowEventType, Opening, Open, Closing, Closed, AllClosed);

} // namespace quarnis

#pragma once
// Where a view stands in the show/hide tree. Only Hidden and Shown are ever set; Showing and Hiding
// are kept for the values designer data may name. A new view is Undefined.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ShowState { Undefined = 0, Hidden = 1, Showing = 2, Shown = 3, Hiding = 4 };
PLATFORM_REFLECT_ENUM(ShowState, Undefined, Hidden, Showing, Shown, Hiding);

} // namespace quarnis

#pragma once
// Which parent a view links to: the nearest parent view (Immediate) or the nearest root (Root).

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ViewBehaviourParentType { Immediate = 0, Root = 1 };
PLATFORM_REFLECT_ENUM(ViewBehaviourParentType, Immediate, Root);

} // namespace quarnis

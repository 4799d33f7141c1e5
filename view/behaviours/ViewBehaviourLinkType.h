#pragma once
// How a view joins the show/hide tree: Dynamic looks for its parent when created; Manual never links
// itself (a parent lists it, or code links it).

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ViewBehaviourLinkType { Dynamic = 0, Manual = 1 };
PLATFORM_REFLECT_ENUM(ViewBehaviourLinkType, Dynamic, Manual);

} // namespace quarnis

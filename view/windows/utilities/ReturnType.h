#pragma once

#include "base/runtime/EnumReflection.h"

namespace quarnis {

// The kind of result a close button gives its window.
enum class ReturnType { Nothing = 0, String = 1, Integer = 2, Bool = 3 };
PLATFORM_REFLECT_ENUM(ReturnType, Nothing, String, Integer, Bool);

} // namespace quarnis

#pragma once

#include "base/runtime/EnumReflection.h"

namespace engine {

// Dynamic bodies are moved by the solver; kinematic ones only by their velocity and moves; static ones
// not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
PLATFORM_REFLECT_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);

} // namespace engine

#pragma once
// Which value of a boolean source unlocks a requirement.

#include <cstdint>

namespace quarnis {

enum class BoolActivationRule : std::int32_t { IsTrue = 0, IsFalse = 1 };

} // namespace quarnis

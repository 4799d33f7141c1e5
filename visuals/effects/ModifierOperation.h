#pragma once
// The operation of a value modifier; each modifier class names it as its own ModificationType.

#include <cstdint>

namespace quarnis {

enum class ModifierOperation : std::int32_t {
    None = 0,
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4
};

} // namespace quarnis

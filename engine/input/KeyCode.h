#pragma once
// The keys the input knows. Escape is the phone's back key.

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};
PLATFORM_REFLECT_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, UpArrow, DownArrow, RightArrow, LeftArrow);

} // namespace engine

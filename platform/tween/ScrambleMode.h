#pragma once
// What a typing text tween shows where the end text has not been typed yet: the old text (None), or
// random characters of a set.

#include "base/runtime/EnumReflection.h"

namespace platform::tween {

enum class ScrambleMode {
    None = 0,
    All = 1,       // upper- and lower-case letters and numerals
    Uppercase = 2, // A to Z
    Lowercase = 3, // a to z
    Numerals = 4,  // 0 to 9
    Custom = 5,    // the characters given (All when none are)
};
PLATFORM_REFLECT_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom);

inline constexpr int kScrambleModeCount = 6;

} // namespace platform::tween

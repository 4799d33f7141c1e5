#pragma once
// Text helpers: containment under a comparison mode, and display names made from identifiers.

#include "core/extensions/StringComparison.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

struct StringExtensions {
    // False when source is absent.
    static bool Contains(std::optional<std::string_view> source, std::string_view toCheck, StringComparison comp);
    // "myVariableName" -> "My Variable Name", "snake_case" -> "Snake Case", "BOSS" -> "B O S S".
    static std::string Nicify(std::string_view text);
};

} // namespace quarnis

#pragma once
// JSON text helpers for logs and debugging.

#include <string>
#include <string_view>

namespace quarnis::Vanto::Utils {

struct JsonUtils {
    // The text indented (two blanks per level); text that is not one JSON value comes back unchanged.
    static std::string PrettifyJsonString(std::string_view json);
};

} // namespace quarnis::Vanto::Utils

#pragma once
// JSON text helpers for logs and debugging.

#include <string>
#include <string_view>

namespace base::json {
class JsonReader;
class JsonWriter;
} // namespace base::json

namespace quarnis::Vanto::Utils {

struct JsonUtils {
    // The text indented (two blanks per level); text that is not one JSON value comes back unchanged.
    static std::string PrettifyJsonString(std::string_view json);
    // Copies the value the reader stands on (integers beyond the signed range included); the reader ends
    // on its last token. A token that cannot start a value fails the read.
    static void CopyValue(base::json::JsonReader& reader, base::json::JsonWriter& writer);
};

} // namespace quarnis::Vanto::Utils

#pragma once
// A walk over the tokens of a JSON text that builds no document.

#include <optional>
#include <string>
#include <string_view>

namespace base::json {

// The value of the first property named `propertyName`, at any depth, whose value is a JSON string;
// empty when there is none. Malformed text before such a property throws JsonReaderException.
std::optional<std::string> PreloadStringValue(std::string_view json, std::string_view propertyName);

} // namespace base::json

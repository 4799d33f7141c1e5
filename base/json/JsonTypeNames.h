#pragma once
// Type names for messages and the "$type" text.

#include <string>
#include <string_view>
#include <typeindex>

namespace base::json {

// The catalogue's full name of a registered type, else the demangled C++ name.
std::string TypeDisplayName(std::type_index type);

// "$type" text <-> (assembly, type): the type name alone when the assembly is empty.
std::string JoinTypeName(const std::string& assemblyName, const std::string& typeName);
// Splits at the first comma outside brackets; both parts trimmed.
void SplitTypeName(std::string_view text, std::string_view& assemblyName, std::string_view& typeName);

} // namespace base::json

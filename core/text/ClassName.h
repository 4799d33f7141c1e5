#pragma once
// The short name of a class for log headers: the type catalogue's name when the type is registered,
// else the demangled name with every namespace removed (template arguments included).

#include <string>
#include <string_view>
#include <typeinfo>

namespace quarnis {

std::string ShortClassName(const std::type_info& type);
// Removes namespace and enclosing-class qualifiers from a demangled C++ type name.
std::string StripQualifiers(std::string_view demangled);

} // namespace quarnis

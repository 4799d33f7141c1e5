/*
 * Makes readable names from run-time types, and joins or splits the text that combines a type name
 * with its assembly. Splitting undoes joining as long as commas inside the type name stand within
 * brackets.
 */
#include "base/json/JsonTypeNames.h"

#include "base/runtime/TypeCatalogue.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base::json {

std::string TypeDisplayName(std::type_index type) {
    if (const base::runtime::TypeInfo* info = base::runtime::TypeCatalogue::Find(type)) return info->FullName();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete. On failure the raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string JoinTypeName(const std::string& assemblyName, const std::string& typeName) {
    return assemblyName.empty() ? typeName : typeName + ", " + assemblyName;
}

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
} // namespace

// Both results are views into `text`, so they are valid only as long as its characters are.
void SplitTypeName(std::string_view text, std::string_view& assemblyName, std::string_view& typeName) {
    // Depth of open brackets: "Map<A, B>, Game" skips the comma at depth 1 and splits at the next
    // one into "Map<A, B>" and "Game".
    int brackets = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '[' || c == '<') ++brackets;
        if (c == ']' || c == '>') --brackets;
        if (c == ',' && brackets == 0) {
            typeName = Trim(text.substr(0, i));
            std::string_view rest = text.substr(i + 1);
            // "Type, Assembly, Version=..., Culture=...": the assembly's simple name is its first part.
            std::size_t comma = rest.find(',');
            assemblyName = Trim(comma == std::string_view::npos ? rest : rest.substr(0, comma));
            return;
        }
    }
    typeName = Trim(text);
    assemblyName = {};
}

} // namespace base::json

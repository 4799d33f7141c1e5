/*
 * Turns run-time type information into a short readable name. ShortClassName asks the type
 * catalogue first and demangles the compiler's name only when that gives nothing. StripQualifiers
 * then drops the qualifiers in a single pass over the text.
 */
#include "core/text/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>

#include "base/runtime/TypeCatalogue.h"

namespace quarnis {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

bool EndsQualifiedName(char c) {
    switch (c) {
    case '<':
    case '>':
    case ',':
    case ' ':
    case '(':
    case ')':
    case '*':
    case '&':
    case '[':
    case ']': return true;
    default: return false;
    }
}

} // namespace

std::string StripQualifiers(std::string_view demangled) {
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    std::string result;
    result.reserve(demangled.size());
    std::size_t segmentStart = 0; // where the qualified name being written began in result
    for (std::size_t i = 0; i < demangled.size(); ++i) {
        // Tested before the character is copied, because its '(' would otherwise move
        // segmentStart.
        if (demangled.substr(i).starts_with(anonymous)) {
            i += anonymous.size() - 1;
            continue;
        }
        if (demangled.substr(i).starts_with("::")) {
            // In "std::vector<ns::A>" the first "::" cuts back to 0 and the second to 7, just
            // after "vector<", which leaves "vector<A>".
            result.resize(segmentStart);
            ++i;
            continue;
        }
        result.push_back(demangled[i]);
        if (EndsQualifiedName(demangled[i])) segmentStart = result.size();
    }
    return result;
}

std::string ShortClassName(const std::type_info& type) {
    // A registered type with an empty name falls through to demangling.
    if (const auto* info = base::runtime::TypeCatalogue::Find(std::type_index(type)); info && !info->Name().empty())
        return info->Name();
    return StripQualifiers(Demangle(type.name()));
}

} // namespace quarnis

#include "core/services/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>
#include <vector>

namespace quarnis {

std::string TypeNames::ShortName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return StripNamespaces(status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name()));
}

std::string TypeNames::StripNamespaces(const std::string& name) {
    // Each nesting level remembers where its current qualified name began in `out`; a "::" drops
    // everything of that name written so far. "(anonymous namespace)" is a qualifier like any other.
    static constexpr std::string_view kAnonymous = "(anonymous namespace)";
    std::string out;
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.erase(starts.back());
            ++i;
            continue;
        }
        if (name.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            i += kAnonymous.size() - 1;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == '(') {
            starts.push_back(out.size());
        } else if ((c == '>' || c == ')') && starts.size() > 1) {
            starts.pop_back();
        } else if (c == ',' || c == ' ') {
            starts.back() = out.size();
        }
    }
    return out;
}

} // namespace quarnis

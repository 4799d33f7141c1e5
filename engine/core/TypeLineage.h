#pragma once
// Look-ups by run-time type that a subclass inherits: tries the type, then its registered bases
// (through the catalogue's base links) breadth first, so nearer types win.

#include "base/runtime/TypeCatalogue.h"

#include <typeindex>
#include <vector>

namespace engine {

// `find(type)` gives a pointer, null for nothing; the first one found is returned.
template <class F>
auto FindInLineage(std::type_index type, F&& find) -> decltype(find(type)) {
    std::vector<std::type_index> queue{type};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (auto found = find(queue[i])) return found;
        if (const auto* info = base::runtime::TypeCatalogue::Find(queue[i])) {
            for (const auto& base : info->Bases()) queue.push_back(base.type);
        }
    }
    return nullptr;
}

} // namespace engine

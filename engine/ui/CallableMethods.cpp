/*
 * Keeps a table from component type to named invokers, which registration fills and lookups read
 * by the target's dynamic type.
 */
#include "engine/ui/CallableMethods.h"

#include "engine/core/TypeLineage.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

using Methods = std::map<std::string, CallableMethods::Invoker, std::less<>>;

// Filled by static initialisers and never destroyed, so that it is there whatever their order.
std::unordered_map<std::type_index, Methods>& Table() {
    // Built on the first call, so a registration made by another file's static initialiser finds
    // it ready.
    static auto* table = new std::unordered_map<std::type_index, Methods>();
    return *table;
}

const CallableMethods::Invoker* FindFrom(std::type_index type, std::string_view name) {
    return FindInLineage(type, [name](std::type_index t) -> const CallableMethods::Invoker* {
        auto methods = Table().find(t);
        // Null here means "not on this type" and lets the search go on along the lineage.
        if (methods == Table().end()) return nullptr;
        auto found = methods->second.find(name);
        return found != methods->second.end() ? &found->second : nullptr;
    });
}

} // namespace

void CallableMethods::Register(std::type_index type, std::string_view name, Invoker invoker) {
    // A replaced invoker is assigned in place, so a pointer handed out earlier by Find stays valid
    // and sees the new one.
    Table()[type].insert_or_assign(std::string(name), std::move(invoker));
}

const CallableMethods::Invoker* CallableMethods::Find(const Component& target, std::string_view name) {
    return FindFrom(std::type_index(typeid(target)), name);
}

} // namespace engine

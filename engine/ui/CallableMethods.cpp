#include "engine/ui/CallableMethods.h"

#include "platform/runtime/TypeCatalogue.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Methods = std::map<std::string, CallableMethods::Invoker, std::less<>>;

// Filled by static initialisers and never destroyed, so that it is there whatever their order.
std::unordered_map<std::type_index, Methods>& Table() {
    static auto* table = new std::unordered_map<std::type_index, Methods>();
    return *table;
}

// Breadth first through the registered bases: nearer types first.
const CallableMethods::Invoker* FindFrom(std::type_index type, std::string_view name) {
    std::vector<std::type_index> queue{type};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        auto methods = Table().find(queue[i]);
        if (methods != Table().end()) {
            auto found = methods->second.find(name);
            if (found != methods->second.end()) return &found->second;
        }
        if (const auto* info = platform::runtime::TypeCatalogue::Find(queue[i])) {
            for (const auto& base : info->Bases()) queue.push_back(base.type);
        }
    }
    return nullptr;
}

} // namespace

void CallableMethods::Register(std::type_index type, std::string_view name, Invoker invoker) {
    Table()[type].insert_or_assign(std::string(name), std::move(invoker));
}

const CallableMethods::Invoker* CallableMethods::Find(const Component& target, std::string_view name) {
    return FindFrom(std::type_index(typeid(target)), name);
}

} // namespace engine

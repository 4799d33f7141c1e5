#include "engine/render/AnimationEventHandlers.h"

#include "engine/core/TypeLineage.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

using Handlers = std::map<std::string, AnimationEventHandlers::Handler, std::less<>>;
// What a look-up found for a type and a name (null: nothing), so that a steady frame only reads.
using Found = std::map<std::string, const AnimationEventHandlers::Handler*, std::less<>>;

// Filled by static initialisers and never destroyed, so that they are there whatever their order.
std::unordered_map<std::type_index, Handlers>& Table() {
    static auto* table = new std::unordered_map<std::type_index, Handlers>();
    return *table;
}
std::unordered_map<std::type_index, Found>& Cache() {
    static auto* cache = new std::unordered_map<std::type_index, Found>();
    return *cache;
}

const AnimationEventHandlers::Handler* FindFrom(std::type_index type, std::string_view name) {
    return FindInLineage(type, [name](std::type_index t) -> const AnimationEventHandlers::Handler* {
        auto handlers = Table().find(t);
        if (handlers == Table().end()) return nullptr;
        auto found = handlers->second.find(name);
        return found != handlers->second.end() ? &found->second : nullptr;
    });
}

} // namespace

void AnimationEventHandlers::Register(std::type_index type, std::string_view name, Handler handler) {
    Table()[type].insert_or_assign(std::string(name), std::move(handler));
    Cache().clear();
}

const AnimationEventHandlers::Handler* AnimationEventHandlers::Find(const Component& target, std::string_view name) {
    const std::type_index type(typeid(target));
    Found& found = Cache()[type];
    auto hit = found.find(name);
    if (hit != found.end()) return hit->second;
    const Handler* handler = FindFrom(type, name);
    found.emplace(std::string(name), handler);
    return handler;
}

} // namespace engine

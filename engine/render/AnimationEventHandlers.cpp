#include "engine/render/AnimationEventHandlers.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Breadth first through the registered bases: nearer types first.
const AnimationEventHandlers::Handler* FindFrom(std::type_index type, std::string_view name) {
    std::vector<std::type_index> queue{type};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        auto handlers = Table().find(queue[i]);
        if (handlers != Table().end()) {
            auto found = handlers->second.find(name);
            if (found != handlers->second.end()) return &found->second;
        }
        if (const auto* info = platform::runtime::TypeCatalogue::Find(queue[i])) {
            for (const auto& base : info->Bases()) queue.push_back(base.type);
        }
    }
    return nullptr;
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

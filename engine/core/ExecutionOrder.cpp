/*
 * Maps a type to the order set for it in code; setting it again overwrites.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, int>& Orders() {
    // Never deleted, so it stays usable during static destruction.
    static auto* orders = new std::unordered_map<std::type_index, int>();
    return *orders;
}

} // namespace

void ExecutionOrder::SetFor(std::type_index type, int order) { Orders()[type] = order; }

bool ExecutionOrder::TryGetFor(std::type_index type, int& order) {
    auto it = Orders().find(type);
    // On a miss, order is left untouched.
    if (it == Orders().end()) return false;
    order = it->second;
    return true;
}

} // namespace engine

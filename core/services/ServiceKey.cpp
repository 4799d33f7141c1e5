/*
 * Numbers key types 0, 1, 2 in order of first request, with a map from type to slot and a vector
 * for the way back, both under one mutex.
 */
#include "core/services/ServiceKey.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace quarnis {

namespace {

struct Slots {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::size_t> byType;
    std::vector<std::type_index> types;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

} // namespace

std::size_t ServiceKey::SlotFor(std::type_index type) {
    Slots& s = TheSlots();
    std::lock_guard lock(s.mutex);
    // The candidate slot is the current count: with two types known, a new one gets 2, while a
    // known type keeps its number.
    auto [it, added] = s.byType.emplace(type, s.types.size());
    if (added) s.types.push_back(type);
    return it->second;
}

std::type_index ServiceKey::TypeOf(std::size_t slot) {
    Slots& s = TheSlots();
    std::lock_guard lock(s.mutex);
    if (slot >= s.types.size()) throw std::out_of_range("unknown service slot");
    return s.types[slot];
}

} // namespace quarnis

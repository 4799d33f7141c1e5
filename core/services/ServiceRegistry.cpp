/*
 * Changes the entry table together with the order list, and moves displaced entries out to the
 * caller, so a share of ownership they hold is not released in the middle of an update.
 */
#include "core/services/ServiceRegistry.h"

#include <algorithm>
#include <utility>

namespace quarnis {

ServiceEntry ServiceRegistry::Set(std::size_t slot, ServiceEntry entry) {
    if (slot >= _entries.size()) _entries.resize(slot + 1);
    ServiceEntry previous = std::exchange(_entries[slot], std::move(entry));
    // Tests the service pointer, not liveness, so replacing a destroyed component's entry also
    // keeps its place: order 3, 5 stays 3, 5 when slot 3 is set again.
    if (!previous) _order.push_back(slot);
    return previous;
}

ServiceEntry ServiceRegistry::Remove(std::size_t slot) {
    if (slot >= _entries.size() || !_entries[slot]) return {};
    std::erase(_order, slot);
    return std::exchange(_entries[slot], ServiceEntry{});
}

std::vector<ServiceEntry> ServiceRegistry::TakeAll() {
    std::vector<ServiceEntry> taken;
    taken.reserve(_order.size());
    for (std::size_t slot : _order) taken.push_back(std::exchange(_entries[slot], ServiceEntry{}));
    _order.clear();
    return taken;
}

} // namespace quarnis

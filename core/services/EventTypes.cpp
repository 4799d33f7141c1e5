/*
 * Maps event types to factories in one process-wide table guarded by a mutex, from which Create
 * builds an event known only by its runtime type.
 */
#include "core/services/EventTypes.h"

#include "core/text/ClassName.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quarnis {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::type_index, EventTypes::Factory> factories;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

void EventTypes::Add(std::type_index type, Factory factory) {
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    // When a type is added twice, emplace keeps the first factory.
    t.factories.emplace(type, factory);
}

std::shared_ptr<IEvent> EventTypes::Create(const std::type_info& type) {
    Factory factory = nullptr;
    {
        Table& t = TheTable();
        std::lock_guard lock(t.mutex);
        auto it = t.factories.find(std::type_index(type));
        if (it != t.factories.end()) factory = it->second;
    }
    if (factory == nullptr) {
        throw std::invalid_argument("No parameterless constructor defined for event type " + ShortClassName(type));
    }
    // Called after the lock is released, so a factory may itself use Add or Create without
    // deadlocking.
    return factory();
}

} // namespace quarnis

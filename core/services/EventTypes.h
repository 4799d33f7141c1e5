#pragma once
// Default construction of event types known only by their type key, for triggering by type. A type is
// recorded the first time it is used with an aggregator as a template argument; the table holds facts
// about types, not game state, so it is never reset.

#include "core/services/IEvent.h"

#include <concepts>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

class EventTypes {
public:
    using Factory = std::shared_ptr<IEvent> (*)();

    template <class T>
    static void Record() {
        if constexpr (std::derived_from<T, IEvent> && std::default_initializable<T>) {
            static const bool recorded =
                (Add(typeid(T), [] { return std::shared_ptr<IEvent>(std::make_shared<T>()); }), true);
            (void)recorded;
        }
    }

    // A new default event of the type; throws std::invalid_argument when the type has no parameterless
    // constructor known here.
    static std::shared_ptr<IEvent> Create(const std::type_info& type);

private:
    static void Add(std::type_index type, Factory factory);
};

} // namespace quarnis

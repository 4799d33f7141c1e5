#pragma once
// Plain event arguments and handler shapes. Nothing in the game raises these; they are not the event
// aggregator's handlers.

#include "base/runtime/Delegate.h"

#include <memory>

namespace quarnis::Vanto::DataStructures {

class EventArgs {
public:
    virtual ~EventArgs() = default;
    // One shared instance, made on first use.
    static const std::shared_ptr<const EventArgs>& Empty() {
        static const std::shared_ptr<const EventArgs> empty = std::make_shared<const EventArgs>();
        return empty;
    }
};

// BaseEventHandler<> takes any sender, BaseEventHandler<T> a T.
template <class T = const void*>
using BaseEventHandler = base::runtime::Delegate<void(T sender)>;

namespace detail {
template <class... Ts>
struct EventHandlerShape;
template <>
struct EventHandlerShape<> {
    using type = base::runtime::Delegate<void(const void* sender, const EventArgs& e)>;
};
template <class TEventArgs>
struct EventHandlerShape<TEventArgs> {
    using type = base::runtime::Delegate<void(const void* sender, TEventArgs e)>;
};
template <class T, class U>
struct EventHandlerShape<T, U> {
    using type = base::runtime::Delegate<void(T, U)>;
};
} // namespace detail

// EventHandler<> (sender, EventArgs), EventHandler<TEventArgs> (sender, TEventArgs), EventHandler<T, U>.
template <class... Ts>
using EventHandler = typename detail::EventHandlerShape<Ts...>::type;

} // namespace quarnis::Vanto::DataStructures

#pragma once
// The publish-and-subscribe hub of game-wide events. The typed operations are templates that forward to
// the type-erased virtual operations below, so that every aggregator (and interfaces deriving from this
// one) can be used through a pointer to this interface.

#include "core/services/EventHandler.h"
#include "core/services/EventHandlers.h"
#include "core/services/EventTypes.h"
#include "core/services/HandlerPriority.h"
#include "core/services/IEvent.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

template <class E>
concept EventObject = std::derived_from<std::remove_cvref_t<E>, IEvent> && !std::is_const_v<std::remove_reference_t<E>>;

class IEventAggregator {
public:
    using GroupFactory = std::shared_ptr<IEventHandlers> (*)();

    virtual ~IEventAggregator() = default;

    template <std::derived_from<IEvent> T>
    void RegisterOnce(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal) {
        Register<T>(handler, priority, true);
    }

    // No duplicate check: a handler registered twice is called twice per trigger.
    template <std::derived_from<IEvent> T>
    void Register(const EventHandler<T>& handler, HandlerPriority priority = HandlerPriority::Normal,
                  bool registerOnce = false) {
        EventTypes::Record<T>();
        RegisterHandler(typeid(T), priority, registerOnce, &handler, &EventHandlers<T>::Make);
    }

    // Removes at most one registration of the handler per priority group.
    template <std::derived_from<IEvent> T>
    void Unregister(const EventHandler<T>& handler) {
        UnregisterHandler(typeid(T), &handler);
    }

    virtual int GetNumberOfHandlers() const = 0;

    // Delivers the pooled default event of the type (created on first use).
    virtual void Trigger(const std::type_info& eventType) = 0;

    template <std::derived_from<IEvent> T>
    void Trigger() {
        EventTypes::Record<T>();
        Trigger(typeid(T));
    }

    // Delivers under the event's run-time type: only the handlers of exactly that type are called.
    template <EventObject E>
    void Trigger(E&& evt) {
        IEvent& e = evt;
        TriggerEvent(e, typeid(e));
    }

    // Delivers under T.
    template <std::derived_from<IEvent> T, EventObject E>
        requires std::derived_from<std::remove_cvref_t<E>, T>
    void TriggerAs(E&& evt) {
        IEvent& e = evt;
        TriggerEvent(e, typeid(T));
    }

    // The stop flags live under the event's run-time type and last for the trigger that is running.
    void StopPropagation(const IEvent& evt) { SetStopped(typeid(evt), false); }
    void StopPropagationImmediately(const IEvent& evt) { SetStopped(typeid(evt), true); }
    virtual bool IsStoppedImmediately(const IEvent& evt) const = 0;

    virtual void Dispose() = 0;

protected:
    virtual void RegisterHandler(std::type_index type, HandlerPriority priority, bool registerOnce, const void* handler,
                                 GroupFactory makeGroup) = 0;
    virtual void UnregisterHandler(std::type_index type, const void* handler) = 0;
    virtual void TriggerEvent(IEvent& evt, std::type_index asType) = 0;
    virtual void SetStopped(std::type_index runtimeType, bool immediately) = 0;
};

} // namespace quarnis

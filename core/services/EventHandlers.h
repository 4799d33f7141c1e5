#pragma once
// One priority group of one event type inside an event aggregator: its registrations in registration
// order, run from the most recent to the first.
//
// A run visits the registrations that existed when it began; one added meanwhile waits for the next
// trigger. While any run of the group is going on (also a run nested in a handler), removal only marks a
// registration disposed, and the outermost run removes the marked ones when it ends, also when a handler
// fails; so no run calls a removed handler or loses its place.
// A registration whose handler's target is gone is not called, nor found by Remove; the run that meets
// it takes it out and tells the aggregator, as for a consumed once-registration.

#include "core/services/EventHandler.h"
#include "core/services/IEvent.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

// What a group asks of the aggregator it belongs to while it runs.
class IEventTriggerContext {
public:
    virtual bool IsStoppedImmediately(const IEvent& evt) const = 0;
    // A registration left the group by itself: a once-registration consumed by its call, or one whose
    // handler's target is gone.
    virtual void OnHandlerConsumed() = 0;

protected:
    ~IEventTriggerContext() = default;
};

class IEventHandlers {
public:
    virtual ~IEventHandlers() = default;
    virtual void Trigger(IEvent& evt, IEventTriggerContext& context) = 0;
    // `handler` points to an EventHandler of the group's event type.
    virtual void Add(const void* handler, bool invokeOnce) = 0;
    // Removes (or, while running, marks) the earliest live registration of the handler.
    virtual bool Remove(const void* handler) = 0;
    virtual bool IsTriggering() const = 0;
    virtual bool Empty() const = 0;
};

template <class T>
class EventHandlers final : public IEventHandlers {
public:
    struct HandlerSettings {
        bool Disposed = false;
        bool InvokeOnce = false;
        EventHandler<T> Handler;
    };

    static std::shared_ptr<IEventHandlers> Make() { return std::make_shared<EventHandlers>(); }

    void Add(const void* handler, bool invokeOnce) override {
        _items.push_back(HandlerSettings{false, invokeOnce, *static_cast<const EventHandler<T>*>(handler)});
    }

    bool Remove(const void* handler) override {
        const auto& h = *static_cast<const EventHandler<T>*>(handler);
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i].Disposed || !(_items[i].Handler == h) || !_items[i].Handler.IsTargetAlive()) continue;
            if (_triggering > 0) {
                _items[i].Disposed = true;
            } else {
                _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    void Trigger(IEvent& evt, IEventTriggerContext& context) override {
        RunScope scope(*this);
        for (std::size_t i = _items.size(); i-- > 0;) {
            if (_items[i].Disposed) continue;
            if (!_items[i].Handler.IsTargetAlive()) {
                _items[i].Disposed = true;
                context.OnHandlerConsumed();
                continue;
            }
            // Copied: the handler may append to the list and move it.
            const EventHandler<T> handler = _items[i].Handler;
            const bool once = _items[i].InvokeOnce;
            T& typed = static_cast<T&>(evt);
            if constexpr (std::derived_from<T, IValueEvent>) {
                T copy = typed;
                handler(copy);
            } else {
                handler(typed);
            }
            if (once && !_items[i].Disposed) {
                _items[i].Disposed = true;
                context.OnHandlerConsumed();
            }
            if (context.IsStoppedImmediately(evt)) break;
        }
    }

    bool IsTriggering() const override { return _triggering > 0; }
    bool Empty() const override { return _items.empty(); }
    const std::vector<HandlerSettings>& Items() const { return _items; }

private:
    struct RunScope {
        explicit RunScope(EventHandlers& group) : _group(group) { ++_group._triggering; }
        ~RunScope() {
            if (--_group._triggering > 0) return;
            for (std::size_t i = _group._items.size(); i-- > 0;) {
                if (_group._items[i].Disposed)
                    _group._items.erase(_group._items.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
        EventHandlers& _group;
    };

    std::vector<HandlerSettings> _items;
    int _triggering = 0;
};

} // namespace quarnis

/*
 * Keeps handler groups per event type, with one slot per priority, and runs them for a triggered
 * event. Registration and removal work on the groups and the handler count. A trigger by type
 * takes a pooled event and passes it to TriggerEvent, which walks the groups in slot order and
 * obeys the stop flags that SetStopped writes. After Dispose, registration, removal and stop
 * requests do nothing.
 */
#include "core/services/EventAggregator.h"

#include "core/services/EventTypes.h"

#include <exception>

namespace quarnis {

void EventAggregator::RegisterHandler(std::type_index type, HandlerPriority priority, bool registerOnce,
                                      const void* handler, GroupFactory makeGroup) {
    if (_disposed) return;
    std::shared_ptr<IEventHandlers>& group = _handlersDictionary[type][static_cast<std::size_t>(priority)];
    if (!group) group = makeGroup();
    group->Add(handler, registerOnce);
    ++_numberOfHandlers;
}

void EventAggregator::UnregisterHandler(std::type_index type, const void* handler) {
    if (_disposed) return;
    auto it = _handlersDictionary.find(type);
    if (it == _handlersDictionary.end()) return;
    for (const std::shared_ptr<IEventHandlers>& group : it->second) {
        // One registration is taken from each group that holds the handler: registered once as
        // High and once as Normal, it leaves both and the count falls by 2.
        if (group && group->Remove(handler)) --_numberOfHandlers;
    }
}

void EventAggregator::Trigger(const std::type_info& eventType) {
    std::shared_ptr<IEvent> evt;
    if (auto it = _eventInstancePool.find(std::type_index(eventType)); it != _eventInstancePool.end()) {
        evt = it->second;
    } else {
        evt = EventTypes::Create(eventType);
        // Later triggers of this type reuse the same instance until Dispose, so its fields are not
        // reset in between.
        _eventInstancePool.emplace(std::type_index(eventType), evt);
    }
    // Held here so that a handler that disposes the aggregator cannot free the event under the trigger.
    IEvent& e = *evt;
    TriggerEvent(e, typeid(e));
}

void EventAggregator::TriggerEvent(IEvent& evt, std::type_index asType) {
    auto it = _handlersDictionary.find(asType);
    if (it == _handlersDictionary.end()) return;
    // Copied: the groups stay alive even if a handler disposes the aggregator.
    const Groups groups = it->second;
    const std::type_index runtimeType = typeid(evt);

    // A stop lasts for the trigger that requested it: each trigger starts with clear flags, and a trigger
    // nested in a handler gives the outer one its flags back when it ends.
    const EventPropagation outerAs = _propagationFlags[asType];
    const EventPropagation outerRuntime = _propagationFlags[runtimeType];
    _propagationFlags[asType] = {};
    _propagationFlags[runtimeType] = {};
    ++_triggerDepth;
    struct DepthScope {
        EventAggregator& self;
        std::type_index asType, runtimeType;
        EventPropagation outerAs, outerRuntime;
        ~DepthScope() {
            // At depth 0 nothing is restored, so the outermost trigger's flags stay readable after
            // it ends.
            if (--self._triggerDepth > 0 && !self._disposed) {
                self._propagationFlags[runtimeType] = outerRuntime;
                self._propagationFlags[asType] = outerAs;
            }
        }
    } depthScope{*this, asType, runtimeType, outerAs, outerRuntime};

    std::exception_ptr firstFailure;
    for (const std::shared_ptr<IEventHandlers>& group : groups) {
        if (group) {
            // A throw still ends its own group in this mode: if High and Normal both fail, Normal
            // runs after High's failure, then High's exception is raised and Normal's is dropped.
            if (DelayExceptionsOnTrigger) {
                try {
                    group->Trigger(evt, *this);
                } catch (...) {
                    if (!firstFailure) firstFailure = std::current_exception();
                }
            } else {
                group->Trigger(evt, *this);
            }
        }
        if (_disposed) break;
        auto flags = _propagationFlags.find(asType);
        // A plain stop lets the current group finish and skips the later ones; an immediate stop
        // has already ended the loop inside the group.
        if (flags != _propagationFlags.end() && flags->second.Stopped) break;
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

bool EventAggregator::IsStoppedImmediately(const IEvent& evt) const {
    auto it = _propagationFlags.find(typeid(evt));
    return it != _propagationFlags.end() && it->second.StoppedImmediately;
}

void EventAggregator::SetStopped(std::type_index runtimeType, bool immediately) {
    if (_disposed) return;
    EventPropagation& flags = _propagationFlags[runtimeType];
    flags.Stopped = true;
    if (immediately) flags.StoppedImmediately = true;
}

void EventAggregator::Dispose() {
    _disposed = true;
    _handlersDictionary.clear();
    _eventInstancePool.clear();
    _propagationFlags.clear();
}

} // namespace quarnis

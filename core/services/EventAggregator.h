#pragma once
// The event aggregator: handlers registered per event type in priority groups (High before Normal),
// the most recently registered first within a group, with once-registrations, stop flags, pooled
// default events and an optional mode that lets every group run before a failure is raised.
// Instances share nothing.

#include "core/services/EventHandlers.h"
#include "core/services/HandlerPriority.h"
#include "core/services/IEvent.h"
#include "core/services/IEventAggregator.h"

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace quarnis {

class EventAggregator : public virtual IEventAggregator, private IEventTriggerContext {
public:
    struct EventPropagation {
        bool Stopped = false;
        bool StoppedImmediately = false;
    };

    EventAggregator() = default;
    EventAggregator(const EventAggregator&) = delete;
    EventAggregator& operator=(const EventAggregator&) = delete;

    // When set, a failing group does not keep the later groups from running; the first failure is
    // raised after the last group.
    bool DelayExceptionsOnTrigger = false;

    int GetNumberOfHandlers() const override { return _numberOfHandlers; }
    using IEventAggregator::Trigger;
    void Trigger(const std::type_info& eventType) override;
    bool IsStoppedImmediately(const IEvent& evt) const override;
    void Dispose() override;

protected:
    void RegisterHandler(std::type_index type, HandlerPriority priority, bool registerOnce, const void* handler,
                         GroupFactory makeGroup) override;
    void UnregisterHandler(std::type_index type, const void* handler) override;
    void TriggerEvent(IEvent& evt, std::type_index asType) override;
    void SetStopped(std::type_index runtimeType, bool immediately) override;

private:
    static constexpr std::size_t kPriorities = 2;
    using Groups = std::array<std::shared_ptr<IEventHandlers>, kPriorities>;

    void OnHandlerConsumed() override { --_numberOfHandlers; }

    bool _disposed = false;
    std::unordered_map<std::type_index, Groups> _handlersDictionary;
    std::unordered_map<std::type_index, std::shared_ptr<IEvent>> _eventInstancePool;
    std::unordered_map<std::type_index, EventPropagation> _propagationFlags;
    int _numberOfHandlers = 0;
    int _triggerDepth = 0;
};

} // namespace quarnis

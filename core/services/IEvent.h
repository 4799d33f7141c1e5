#pragma once
// Marker of event objects travelling through an event aggregator. Events are delivered by their run-time
// type, so the marker is polymorphic. An event deriving from IValueEvent behaves as a value: every
// handler of a trigger receives its own copy, so a change made by one handler never reaches the next.
// Any other event is shared: all handlers and the caller see the same object.

namespace quarnis {

class IEvent {
public:
    virtual ~IEvent() = default;

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
};

class IValueEvent : public IEvent {};

} // namespace quarnis

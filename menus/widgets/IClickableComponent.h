#pragma once
// What a list item that reports taps offers: a click and a hold signal, each with the sender and the
// event's arguments.

#include "base/signals/Signal.h"

namespace engine {
class Component;
} // namespace engine

namespace quarnis {

// A tap carries nothing beyond its sender yet.
struct ClickEventArgs {};

class IClickableComponent {
public:
    using ClickSignal = base::signals::Signal<engine::Component*, ClickEventArgs>;

    virtual ClickSignal& OnClicked() = 0;
    virtual ClickSignal& OnHold() = 0;

protected:
    ~IClickableComponent() = default;
};

} // namespace quarnis

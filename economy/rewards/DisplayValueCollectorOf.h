#pragma once
// Collects the display handles a claimer raises while it is alive: subscribed on creation, unsubscribed
// (that very subscription) by Dispose. A list already taken by a caller stays valid and keeps its
// handles. Copies share the list and the subscription. An event whose handlers also receive the sender
// names the sender's type as Sender.

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"

#include <memory>
#include <vector>

namespace quarnis {

template <class Handle, class... Sender>
    requires(sizeof...(Sender) <= 1)
class DisplayValueCollectorOf {
public:
    using HandleList = std::vector<std::shared_ptr<Handle>>;
    using Event = base::signals::Signal<Sender*..., std::shared_ptr<Handle>>;

    explicit DisplayValueCollectorOf(Event& event) : _event(&event), _handles(std::make_shared<HandleList>()) {
        std::weak_ptr<HandleList> list = _handles;
        _listener = Event::Callback::FromLambda([list](Sender*..., std::shared_ptr<Handle> handle) {
            if (auto handles = list.lock()) handles->push_back(std::move(handle));
        });
        _event->AddListener(_listener);
    }

    // The handles raised so far; none once disposed.
    const std::shared_ptr<HandleList>& Handles() const { return _handles; }

    void Dispose() {
        if (_event != nullptr) _event->RemoveListener(_listener);
        _event = nullptr;
        _handles = nullptr;
    }

private:
    Event* _event;
    std::shared_ptr<HandleList> _handles;
    typename Event::Callback _listener;
};

} // namespace quarnis

#pragma once
// A routine wait that holds until the first event of type T triggered on the global event aggregator
// (the one registered as IGlobalEventAggregator when the wait was made). Its handler lives in a shared
// state, so the wait may be moved into a routine; a wait dropped before the event unregisters itself.

#include "core/services/EventHandler.h"
#include "core/services/HandlerPriority.h"
#include "core/services/IEvent.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/routines/Waits.h"

#include <concepts>
#include <memory>
#include <utility>

namespace quarnis {

template <std::derived_from<IEvent> T>
class WaitForEvent final : public engine::CustomWait {
public:
    WaitForEvent() : _state(std::make_shared<State>()) {
        _state->aggregator = Service<IGlobalEventAggregator>();
        if (_state->aggregator != nullptr)
            _state->aggregator->template Register<T>(_state->Handler(), HandlerPriority::Normal);
    }
    WaitForEvent(WaitForEvent&&) noexcept = default;
    WaitForEvent& operator=(WaitForEvent&&) noexcept = default;
    ~WaitForEvent() override {
        if (_state) _state->Unregister();
    }

    bool KeepWaiting() override { return !_state->isCompleted; }
    bool IsCompleted() const { return _state->isCompleted; }

private:
    struct State : std::enable_shared_from_this<State> {
        bool isCompleted = false;
        IGlobalEventAggregator* aggregator = nullptr;

        // Reaches the state through a weak handle: an aggregator that outlives the wait calls nothing.
        EventHandler<T> Handler() {
            static const char tag = 0;
            auto forward = [weak = this->weak_from_this()](T& evt) {
                if (auto state = weak.lock()) state->OnEvent(evt);
            };
            return EventHandler<T>::FromLambda(base::runtime::DelegateIdentity{this, &tag}, std::move(forward));
        }
        void OnEvent(T&) {
            isCompleted = true;
            Unregister();
        }
        // Only from the aggregator it registered on, and only while that one is still the registered
        // (and so living) global aggregator.
        void Unregister() {
            if (aggregator == nullptr) return;
            IGlobalEventAggregator* registered = Service<IGlobalEventAggregator>();
            if (registered == aggregator) registered->template Unregister<T>(Handler());
            aggregator = nullptr;
        }
    };
    std::shared_ptr<State> _state;
};

} // namespace quarnis

#pragma once
// A designer-bound event without an argument (a button's click): the listeners from data run first, in
// data order, then the run-time listeners, delegates with identity under the CallbackList rules
// (base/runtime/CallbackList.h). An exception from a listener ends the invocation and reaches
// the caller. RemoveAllListeners removes the run-time listeners only.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "engine/ui/PersistentEventBase.h"

namespace engine {

class PersistentEvent : public PersistentEventBase {
public:
    using Listener = base::runtime::Delegate<void()>;

    void AddListener(const Listener& listener) { _listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }
    void RemoveAllListeners() { _listeners.Clear(); }
    // The run-time listeners, counted as CallbackList counts them.
    std::size_t ListenerCount() const { return _listeners.Count(); }

    void Invoke() {
        InvokePersistent();
        _listeners.Invoke();
    }

private:
    base::runtime::CallbackList<void()> _listeners;
};

} // namespace engine

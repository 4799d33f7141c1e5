#pragma once
// A designer-bound event with an argument (a toggle's bool, a slider's float): as PersistentEvent, the
// listeners from data first (their methods take no argument), then the run-time listeners with it.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "engine/ui/PersistentEventBase.h"

namespace engine {

template <class T>
class PersistentEventOf : public PersistentEventBase {
public:
    using Listener = base::runtime::Delegate<void(T)>;

    void AddListener(const Listener& listener) { _listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }
    void RemoveAllListeners() { _listeners.Clear(); }
    std::size_t ListenerCount() const { return _listeners.Count(); }

    void Invoke(T value) {
        InvokePersistent();
        _listeners.Invoke(value);
    }

private:
    base::runtime::CallbackList<void(T)> _listeners;
};

} // namespace engine

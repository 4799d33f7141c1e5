#pragma once
// A unit's signal, created on its first request: before that nothing listens and nothing is dispatched.

#include "base/signals/Signal.h"

#include <memory>
#include <utility>

namespace quarnis {

template <class... Args>
class LazySignal {
public:
    base::signals::Signal<Args...>& Get() {
        if (!_signal) _signal = std::make_unique<base::signals::Signal<Args...>>();
        return *_signal;
    }
    bool Created() const { return _signal != nullptr; }
    template <class... A>
    void Dispatch(A&&... args) {
        if (_signal) _signal->Dispatch(std::forward<A>(args)...);
    }
    // Removes every listener and drops the signal.
    void Drop() {
        if (_signal) _signal->RemoveAllListeners();
        _signal.reset();
    }

private:
    std::unique_ptr<base::signals::Signal<Args...>> _signal;
};

} // namespace quarnis

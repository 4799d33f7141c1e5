#pragma once
// A one-shot promise: Promise<> carries no value, Promise<T> one value. Users share it by
// std::shared_ptr.
//
//  - It is pending until the first Dispatch; later Dispatches do nothing.
//  - Dispatch runs the listeners attached so far in order of attachment; a listener attached while
//    it runs (or at any time after) is resolved already and so runs at once, inside Then.
//  - Then on a pending promise keeps one of several equal listeners.
//  - An exception from a listener ends the sequence and reaches the caller of Dispatch; the promise
//    stays resolved and the listeners after the thrower are not called.
//  - A listener whose target is gone is not called (nor kept by Then).
// Never() is a shared promise that never resolves: Then keeps nothing and Dispatch does nothing.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace base::signals {

template <class... T>
    requires(sizeof...(T) <= 1)
class Promise {
public:
    using Callback = runtime::Delegate<void(T...)>;

    Promise() = default;
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    static std::shared_ptr<Promise> Never() {
        static const std::shared_ptr<Promise> never = [] {
            auto p = std::make_shared<Promise>();
            p->_never = true;
            return p;
        }();
        return never;
    }

    // Not overloaded and returning void, so that it can be bound as a completion callback.
    void Dispatch(T... value) {
        if (_never || _value) return;
        _value.emplace(value...);
        const auto pending = _listeners.Snapshot();
        _listeners.Clear();
        if (!pending) return;
        for (const Callback& listener : *pending) {
            if (listener.IsTargetAlive()) std::apply(listener, *_value);
        }
    }

    Promise& Then(const Callback& listener) {
        if (_never || !listener || !listener.IsTargetAlive()) return *this;
        if (_value) {
            std::apply(listener, *_value);
        } else {
            _listeners.AddUnique(listener);
        }
        return *this;
    }

    // Only a pending promise holds listeners; returns whether one was removed.
    bool RemoveListener(const Callback& listener) { return _listeners.Remove(listener); }

    bool IsResolved() const { return _value.has_value(); }
    bool IsNever() const { return _never; }
    std::size_t ListenerCount() const { return _listeners.Count(); }

    const auto& Value() const requires(sizeof...(T) == 1) {
        if (!_value) throw std::logic_error("Promise is not resolved");
        return std::get<0>(*_value);
    }

private:
    std::optional<std::tuple<T...>> _value;
    runtime::CallbackList<void(T...)> _listeners;
    bool _never = false;
};

} // namespace base::signals

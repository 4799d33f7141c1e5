#pragma once
// Signals whose dispatch calls every listener on its own and catches what it throws, so one failing
// listener never keeps the others from being called. SafeSignal<> (no argument) reports each caught
// exception to BaseSafeSignal::OnExceptionEvent; the typed SafeSignal<T...> (one to four arguments)
// drop them.
//
// One dispatch, in order:
//  1. the persistent listeners, from the list as it was when the step began;
//  2. the once listeners, read after step 1 (so one added by a persistent listener runs now); then the
//     once list is emptied, dropping also a once listener added during step 2 without calling it;
//  3. the base listeners with (signal, argument array), then the once base listeners; these are not
//     protected.
// ListenerEvent() and OnceListenerEvent() are the lists as public events (Add appends even a duplicate);
// AddListener and AddOnce refuse duplicates.

#include "core/signals/BaseSafeSignal.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/ABaseSignal.h"
#include "base/signals/ISignal.h"

#include <any>
#include <array>
#include <exception>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace quarnis::Vanto::Utils::Signals {

template <class... Args>
    requires(sizeof...(Args) <= 4)
class SafeSignal : public std::conditional_t<sizeof...(Args) == 0, BaseSafeSignal, base::signals::ABaseSignal>,
                   public base::signals::ISignal {
    using Base = std::conditional_t<sizeof...(Args) == 0, BaseSafeSignal, base::signals::ABaseSignal>;

public:
    using Callback = base::runtime::Delegate<void(Args...)>;
    using Listeners = base::runtime::CallbackList<void(Args...)>;

    using Base::AddListener;
    using Base::AddOnce;
    using Base::RemoveListener;

    SafeSignal() = default;

    bool AddListener(const Callback& callback) { return _listener.AddUnique(callback); }
    bool AddOnce(const Callback& callback) { return _onceListener.AddUnique(callback); }
    // The once list is never searched: a once listener cannot be removed by itself.
    bool RemoveListener(const Callback& callback) { return _listener.Remove(callback); }

    void RemoveAllListeners() override {
        _listener.Clear();
        _onceListener.Clear();
        Base::RemoveAllListeners();
    }

    void Dispatch(Args... args) {
        InvokeSafe(_listener, args...);
        InvokeSafe(_onceListener, args...);
        _onceListener.Clear();
        if constexpr (sizeof...(Args) == 0) {
            BaseSafeSignal::DispatchArgs({});
        } else if (this->HasBaseListeners()) {
            const std::array<std::any, sizeof...(Args)> values{ToAny<Args>(args)...};
            this->DispatchBase(values);
        }
    }

    std::vector<std::type_index> GetTypes() const override { return {std::type_index(typeid(Args))...}; }

    Listeners& ListenerEvent() { return _listener; }
    Listeners& OnceListenerEvent() { return _onceListener; }

    // Reading an empty list first stores the shared no-op callback of this signal type in it.
    std::any Listener() override {
        if (_listener.Empty()) _listener.Add(NoOp());
        return _listener;
    }
    // A list of another callback type throws std::bad_any_cast and changes nothing; no value empties it.
    void SetListener(const std::any& listeners) override {
        if (!listeners.has_value()) {
            _listener.Clear();
            return;
        }
        _listener = std::any_cast<const Listeners&>(listeners);
    }

private:
    static const Callback& NoOp() {
        static const Callback noOp = Callback::FromLambda([](Args...) {});
        return noOp;
    }

    template <class A>
    static std::any ToAny(A& value) {
        if constexpr (std::is_lvalue_reference_v<A>) {
            return std::any(std::ref(value));
        } else {
            return std::any(value);
        }
    }

    // Calls the entries the list holds now, each on its own; those whose target is gone are dropped.
    static void InvokeSafe(Listeners& listeners, Args... args) {
        listeners.InvokeEach([&](const Callback& callback) {
            try {
                callback(args...);
            } catch (...) {
                if constexpr (sizeof...(Args) == 0) BaseSafeSignal::LogException(std::current_exception());
            }
        });
    }

    Listeners _listener;
    Listeners _onceListener;
};

} // namespace quarnis::Vanto::Utils::Signals

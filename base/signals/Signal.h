#pragma once
// A typed multicast signal with no to four arguments: Signal<> is the parameterless one.
//
// One dispatch, in order:
//  1. the persistent listeners, in order of addition, from the list as it was when the dispatch began;
//  2. the once listeners as they are after step 1 (so a once listener added by a persistent listener
//     runs in this dispatch); they leave the list as they are called (see OnceCallbackList);
//  3. the persistent base listeners with (signal, argument array), then the once base listeners.
// A listener added during a dispatch is otherwise not called by it. An exception from any listener
// ends the dispatch and reaches the caller; the later steps are skipped, so a once list not yet
// reached keeps its entries for the next dispatch.
// Without base listeners no argument array is built: a dispatch allocates nothing.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/ABaseSignal.h"
#include "base/signals/ISignal.h"
#include "base/signals/OnceCallbackList.h"

#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace base::signals {

template <class... Args>
    requires(sizeof...(Args) <= 4)
class Signal : public ABaseSignal, public ISignal {
public:
    using Callback = runtime::Delegate<void(Args...)>;
    using Listeners = runtime::CallbackList<void(Args...)>;

    using ABaseSignal::AddListener;
    using ABaseSignal::AddOnce;
    using ABaseSignal::RemoveListener;

    Signal() = default;

    // Both refuse (return false for) a callback already in that list. The same callback may be in both
    // lists; the next dispatch then calls it twice, persistent first.
    bool AddListener(const Callback& callback) { return _listener.AddUnique(callback); }
    bool AddOnce(const Callback& callback) { return _onceListener.AddUnique(callback); }

    // Removes the last equal persistent listener; once listeners are never searched.
    bool RemoveListener(const Callback& callback) { return _listener.Remove(callback); }

    // Empties the persistent, once and both base lists.
    void RemoveAllListeners() override {
        _listener.Clear();
        _onceListener.Clear();
        ABaseSignal::RemoveAllListeners();
    }

    // The only member named Dispatch, so that Delegate<void(Args...)>::Bind(&signal, &Signal::Dispatch)
    // can bind it; every such binding of one signal compares equal.
    virtual void Dispatch(Args... args) {
        _listener.Invoke(args...);
        _onceListener.InvokeAndConsume(args...);
        if (!HasBaseListeners()) return;
        if constexpr (sizeof...(Args) == 0) {
            DispatchBase({});
        } else {
            const std::array<std::any, sizeof...(Args)> values{ToAny<Args>(args)...};
            DispatchBase(values);
        }
    }

    std::vector<std::type_index> GetTypes() const override { return {std::type_index(typeid(Args))...}; }

    std::any Listener() override { return _listener; }
    void SetListener(const std::any& listeners) override {
        if (!listeners.has_value()) {
            _listener.Clear();
            return;
        }
        _listener = std::any_cast<const Listeners&>(listeners);
    }

    std::size_t ListenerCount() const { return _listener.Count(); }
    std::size_t OnceListenerCount() const { return _onceListener.Count(); }

private:
    // The array holds copies of the values; a reference argument is held as a std::reference_wrapper.
    template <class A>
    static std::any ToAny(A& value) {
        if constexpr (std::is_lvalue_reference_v<A>) {
            return std::any(std::ref(value));
        } else {
            return std::any(value);
        }
    }

    Listeners _listener;
    OnceCallbackList<void(Args...)> _onceListener;
};

} // namespace base::signals

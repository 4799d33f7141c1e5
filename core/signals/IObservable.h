#pragma once
// A value that tells its subscribers when it changes and when it is disposed. OnChange subscribers get
// (assigned value, previous value); OnDisposed subscribers get the observable. Both are event lists:
// Add appends even a duplicate, Remove drops the last equal entry, a call runs the list as it was
// when the call began and an exception from one entry ends it.

#include "platform/runtime/CallbackList.h"
#include "platform/runtime/Delegate.h"

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class IObservable;

template <class T>
using ValueChanged = platform::runtime::Delegate<void(const T& value, const T& previousValue)>;
template <class T>
using Disposed = platform::runtime::Delegate<void(IObservable<T>& observable)>;
template <class T>
using Getter = platform::runtime::Delegate<T()>;
template <class T>
using Setter = platform::runtime::Delegate<void(const T& newValue)>;

template <class T>
class IObservable {
public:
    using ChangeEvent = platform::runtime::CallbackList<void(const T&, const T&)>;
    using DisposedEvent = platform::runtime::CallbackList<void(IObservable<T>&)>;

    virtual ~IObservable() = default;

    virtual T Value() const = 0;
    // Stores the value and, when that counts as a change, notifies the OnChange subscribers.
    virtual void SetValue(const T& value) = 0;
    virtual ChangeEvent& OnChange() = 0;
    virtual DisposedEvent& OnDisposed() = 0;
    // Calls the OnChange subscribers with the current value as both arguments.
    virtual void ForceNotify() = 0;
    virtual bool IsDisposed() const = 0;
};

} // namespace quarnis::Vanto::DataStructures::Observables

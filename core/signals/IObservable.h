#pragma once
// A value that tells its subscribers when it changes and when it is disposed. OnChange subscribers get
// (assigned value, previous value); OnDisposed subscribers get the observable. Both are event lists:
// Add appends even a duplicate, Remove drops the last equal entry, a call runs the list as it was
// when the call began and an exception from one entry ends it.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class IObservable;

template <class T>
using ValueChanged = base::runtime::Delegate<void(const T& value, const T& previousValue)>;
template <class T>
using Disposed = base::runtime::Delegate<void(IObservable<T>& observable)>;
template <class T>
using Getter = base::runtime::Delegate<T()>;
template <class T>
using Setter = base::runtime::Delegate<void(const T& newValue)>;

template <class T>
class IObservable {
public:
    using ChangeEvent = base::runtime::CallbackList<void(const T&, const T&)>;
    using DisposedEvent = base::runtime::CallbackList<void(IObservable<T>&)>;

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

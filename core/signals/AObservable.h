#pragma once
// The common base of Observable<T> (keeps its value) and ObservableProperty<T> (reads and writes other
// storage). Writing Value reads the previous value, stores the new one and, when the store counts as
// a change, calls the OnChange subscribers with (the value as assigned, the previous value).
//
// Dispose calls the OnDisposed subscribers, empties both lists, marks the observable disposed and then
// lets the concrete form release what it holds, without any notification.

#include "core/signals/IObservable.h"

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class AObservable : public IObservable<T> {
public:
    using typename IObservable<T>::ChangeEvent;
    using typename IObservable<T>::DisposedEvent;

    T Value() const override { return GetValue(); }
    void SetValue(const T& value) override {
        const T previous = GetValue();
        if (StoreValue(value) && !_onChange.Empty()) _onChange.Invoke(value, previous);
    }
    operator T() const { return Value(); } // NOLINT(google-explicit-constructor): reads as the value

    ChangeEvent& OnChange() override { return _onChange; }
    DisposedEvent& OnDisposed() override { return _onDisposed; }

    void ForceNotify() override {
        const T current = Value();
        if (!_onChange.Empty()) _onChange.Invoke(current, current);
    }

    // Informative only: no operation checks it.
    bool IsDisposed() const override { return _isDisposed; }

    // A subscriber that throws ends the disposal before the lists are emptied.
    virtual void Dispose() {
        if (!_onDisposed.Empty()) _onDisposed.Invoke(*this);
        _onDisposed.Clear();
        _onChange.Clear();
        _isDisposed = true;
        ReleaseValue();
    }

protected:
    AObservable() = default;
    explicit AObservable(const ValueChanged<T>& onValueChange) { _onChange.Add(onValueChange); }

    // Stores the value; true when that counts as a change.
    virtual bool StoreValue(const T& newValue) = 0;
    virtual T GetValue() const = 0;
    // The last step of Dispose.
    virtual void ReleaseValue() = 0;

private:
    ChangeEvent _onChange;
    DisposedEvent _onDisposed;
    bool _isDisposed = false;
};

} // namespace quarnis::Vanto::DataStructures::Observables

#pragma once
// What Observer<T> and ObserverBehaviour<T> share: the weak link to one observable and the two
// handlers subscribed to it. The observer never keeps the observable alive; while attached, the
// observable's lists call back into the observer, so the observer detaches itself when it is
// destroyed rather than leave handlers behind that would call freed memory.

#include "core/signals/IObservable.h"
#include "core/signals/IObserver.h"

#include <memory>

namespace quarnis::Vanto::DataStructures::Observables::detail {

template <class T, class Base>
class ObserverCore : public Base, public IObserver<T> {
public:
    ~ObserverCore() override { StopObserving(); }

    virtual void OnValueChanged(const T& newValue, const T& oldValue) = 0;
    virtual void Dispose() { StopObserving(); }

    void Observe(const std::shared_ptr<IObservable<T>>& observable) override {
        StopObserving();
        if (!observable) return;
        observable->OnChange().Add(ChangeHandler());
        observable->OnDisposed().Add(DisposedHandler());
        _observableWeakReference = observable;
    }

    void StopObserving() override {
        if (const auto observable = _observableWeakReference.lock()) {
            observable->OnChange().Remove(ChangeHandler());
            observable->OnDisposed().Remove(DisposedHandler());
        }
        _observableWeakReference.reset();
    }

    bool TryGetObservedValue(T& value) const override {
        if (const auto observable = _observableWeakReference.lock()) {
            value = observable->Value();
            return true;
        }
        value = T{};
        return false;
    }

    // The write reaches this observer's own OnValueChanged when it counts as a change.
    bool TrySetObservedValue(const T& value) override {
        const auto observable = _observableWeakReference.lock();
        if (!observable) return false;
        observable->SetValue(value);
        return true;
    }

protected:
    ObserverCore() = default;

private:
    void OnObservableDisposed(IObservable<T>&) { StopObserving(); }

    ValueChanged<T> ChangeHandler() { return ValueChanged<T>::Bind(this, &ObserverCore::OnValueChanged); }
    Disposed<T> DisposedHandler() { return Disposed<T>::Bind(this, &ObserverCore::OnObservableDisposed); }

    std::weak_ptr<IObservable<T>> _observableWeakReference;
};

struct NoBase {
    virtual ~NoBase() = default;
};

} // namespace quarnis::Vanto::DataStructures::Observables::detail

#pragma once
// An observable that keeps its value and notifies only on a real change (see ValueEquality). A value
// given to a constructor is stored without notification. Disposing releases the held value; a disposed
// Observable keeps working.

#include "core/data/ValueEquality.h"
#include "core/signals/AObservable.h"

#include <utility>

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class Observable : public AObservable<T> {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    explicit Observable(const ValueChanged<T>& onValueChange) : AObservable<T>(onValueChange) {}
    Observable(T value, const ValueChanged<T>& onValueChange)
        : AObservable<T>(onValueChange), _value(std::move(value)) {}

protected:
    bool StoreValue(const T& newValue) override {
        if (ValueEquals(_value, newValue)) return false;
        _value = newValue;
        return true;
    }
    T GetValue() const override { return _value; }
    void ReleaseValue() override { StoreValue(T{}); }

private:
    T _value{};
};

} // namespace quarnis::Vanto::DataStructures::Observables

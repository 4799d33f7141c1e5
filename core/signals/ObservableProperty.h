#pragma once
// An observable over other storage, read and written through a getter and a setter (either may be
// absent). Every assignment calls the setter and notifies, also when the value stays the same.
// Reading without a getter or writing without a setter throws std::logic_error; TryGetValue and
// TrySetValue are the non-failing forms and never notify.
//
// Disposing drops the accessors without writing anything into the storage: the storage belongs to
// someone else, and a default value written on the way out would overwrite their data.

#include "core/signals/AObservable.h"

#include <stdexcept>

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class ObservableProperty : public AObservable<T> {
public:
    ObservableProperty(const Getter<T>& getter, const Setter<T>& setter) : _getter(getter), _setter(setter) {}

    void Dispose() override {
        AObservable<T>::Dispose();
        _getter = {};
        _setter = {};
    }

    // Replaces both accessors; notifies nobody.
    void MapAccessors(const Getter<T>& getter, const Setter<T>& setter) {
        _getter = getter;
        _setter = setter;
    }

    bool TryGetValue(T& value) const {
        if (!_getter) {
            value = T{};
            return false;
        }
        value = _getter();
        return true;
    }
    bool TrySetValue(const T& value) {
        if (!_setter) return false;
        _setter(value);
        return true;
    }

protected:
    bool StoreValue(const T& newValue) override {
        if (!_setter) throw std::logic_error("ObservableProperty has no setter");
        _setter(newValue);
        return true;
    }
    T GetValue() const override {
        if (!_getter) throw std::logic_error("ObservableProperty has no getter");
        return _getter();
    }
    void ReleaseValue() override {}

private:
    Getter<T> _getter;
    Setter<T> _setter;
};

} // namespace quarnis::Vanto::DataStructures::Observables

#pragma once
// A plain observer of one observable value at a time; subclasses react in OnValueChanged.

#include "core/signals/ObserverCore.h"

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class Observer : public detail::ObserverCore<T, detail::NoBase> {
protected:
    Observer() = default;
};

} // namespace quarnis::Vanto::DataStructures::Observables

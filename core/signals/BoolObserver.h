#pragma once
// An observer of a boolean that ignores changes: a handle to read and write an observed flag.

#include "core/signals/Observer.h"

namespace quarnis::Vanto::DataStructures::Observables::BaseTypes {

class BoolObserver : public Observer<bool> {
public:
    BoolObserver() = default;
    void OnValueChanged(const bool&, const bool&) override {}
};

} // namespace quarnis::Vanto::DataStructures::Observables::BaseTypes

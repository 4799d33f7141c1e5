#pragma once
// Something that attaches to one observable value at a time.

#include "core/signals/IObservable.h"

#include <memory>

namespace quarnis::Vanto::DataStructures::Observables {

template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual bool TryGetObservedValue(T& value) const = 0;
    virtual bool TrySetObservedValue(const T& value) = 0;
    // Detaches from the current observable first; an empty pointer only detaches.
    virtual void Observe(const std::shared_ptr<IObservable<T>>& observable) = 0;
    virtual void StopObserving() = 0;
};

} // namespace quarnis::Vanto::DataStructures::Observables
